// Five rifle guards at a lighthouse outpost; one of them patrols.
#include "core/MainTimeline.h"
#include "scenes/GuardRows.h"
#include "scenes/MissionScenes.h"

namespace longshot {

namespace {

// Builds the mission's table on the first call and returns the same object afterwards;
// makeLighthouseScene hands it to a plain MissionScene, so the mission is pure data. Legs and
// rules refer to guards by the names in the actor rows, so a renamed row must be renamed there
// too.
const SceneTable& lighthouseTable() {
    using M = MainTimeline;
    // T4 starts at x 308 and its four legs lead to 153, 308, 153 and 308, so the patrol ends where
    // it began. A guard added here counts towards success only once allDead lists it.
    static const SceneTable table = {
        .label = "lighthouse_mission",
        .setup = {.health = 10, .guardAccuracy = 70, .ambience = "Amb_WaterFront"},
        .actors = {guardRow("T1", -448, 20, 0.14, 3, "mohawkRed", "faceclothRed", "reactShootAtPlayer", "left"),
                   guardRow("T2", -132, -102, 0.15, 2, "none", "dustMask", "reactShootAtPlayer", "left"),
                   guardRow("T3", 37, 31, 0.14, 3, "none", "convict", "reactShootCrouchAtPlayer"),
                   guardRow("T4", 308, 128, 0.15, 3, "none", "oneEye", "reactShootCrouchAtPlayer", "left"),
                   guardRow("T5", 408, 134, 0.15, 3, "none", "oneEye", "reactShootAtPlayer")},
        .moves = {patrolLeg(&M::myTimeout1, 5000, "T4", 153, 128), patrolLeg(&M::myTimeout2, 12000, "T4", 308, 128),
                  patrolLeg(&M::myTimeout3, 22000, "T4", 153, 128),
                  patrolLeg(&M::myTimeout4, 32000, "T4", 308, 128)},
        .rule = {{.healthGone = true, .result = "fail"},
                 {.all = allDead({"T1", "T2", "T3", "T4", "T5"}), .result = "success"}},
    };
    return table;
}

}  // namespace

std::unique_ptr<MissionScene> makeLighthouseScene() { return std::make_unique<MissionScene>(lighthouseTable()); }

}  // namespace longshot
