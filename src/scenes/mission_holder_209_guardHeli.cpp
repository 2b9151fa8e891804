// Four rifle guards on an oil rig's helipad; two of them patrol.
#include "core/MainTimeline.h"
#include "scenes/GuardRows.h"
#include "scenes/MissionScenes.h"

namespace longshot {

namespace {

// Sets four guards against a player with 10 health, all from one static table run by a plain
// MissionScene. T1 and T4 hold their places while T2 and T3 walk timed patrol legs. No row speaks
// of escape: the mission ends with the four dead or the health gone, and the order of those two
// rows settles a tie.
const SceneTable& guardHeliTable() {
    using M = MainTimeline;
    // The timeout fields are grouped by guard, not by time: T2 has 1 to 4 and T3 has 5 to 8, so
    // myTimeout5 is the first due, at 2 s. T3's second and fourth legs bring him back to where he
    // was placed.
    static const SceneTable table = {
        .label = "guardHeli_mission",
        .setup = {.health = 10, .guardAccuracy = 50, .ambience = "Amb_Factory"},
        .actors = {guardRow("T1", -335, -51, 0.13, 2, "mohawkRed", "faceclothRed", "reactShootCrouchAtPlayer"),
                   guardRow("T2", 102, 45, 0.17, 2, "none", "dustMask", "reactShootCrouchAtPlayer"),
                   guardRow("T3", -140, 158, 0.21, 2, "none", "convict", "reactShootAtPlayer"),
                   guardRow("T4", 338, 183, 0.23, 2, "none", "oneEye", "reactShootAtPlayer", "left")},
        .moves = {patrolLeg(&M::myTimeout1, 5000, "T2", 165, 45), patrolLeg(&M::myTimeout2, 12000, "T2", 70, 45),
                  patrolLeg(&M::myTimeout3, 22000, "T2", 165, 45), patrolLeg(&M::myTimeout4, 32000, "T2", 70, 45),
                  patrolLeg(&M::myTimeout5, 2000, "T3", 257, 182), patrolLeg(&M::myTimeout6, 20000, "T3", -140, 158),
                  patrolLeg(&M::myTimeout7, 35000, "T3", 257, 182),
                  patrolLeg(&M::myTimeout8, 50000, "T3", -140, 158)},
        // Here every guard down wins even when the last shot cost the last
        // health point.
        .rule = {{.all = allDead({"T1", "T2", "T3", "T4"}), .result = "success"},
                 {.healthGone = true, .result = "fail"}},
    };
    return table;
}

}  // namespace

std::unique_ptr<MissionScene> makeGuardHeliScene() { return std::make_unique<MissionScene>(guardHeliTable()); }

}  // namespace longshot
