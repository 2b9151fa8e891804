// Five rifle guards among the cranes of a shipyard, two workers beside them.
#include "core/MainTimeline.h"
#include "scenes/GuardRows.h"
#include "scenes/MissionScenes.h"

namespace longshot {

namespace {

// Fills in the scale, depth and hard hat of the two workers, while guardRow supplies the armed
// men; shipyardTable joins both kinds in one list with the patrols and rules. The table is
// finished once, inside a lambda, and makeShipyardScene passes it to a plain MissionScene. The
// strings are taken by value and moved into the row, which saves a second copy.
SceneActor shipyardWorker(std::string name, int x, int y, std::string idle, std::string face, std::string direction) {
    return {.name = std::move(name), .x = x, .y = y, .scale = 0.12, .depth = 3, .idle = std::move(idle),
            .hat = "hardHat", .face = std::move(face), .direction = std::move(direction), .generic = true};
}

const SceneTable& shipyardTable() {
    using M = MainTimeline;
    static const SceneTable table = [] {
        // T3 and T6 share the height y -65 and swap ends: T3 starts at x 56 and T6 at 330, and
        // with equal delays of 5000, 20000, 35000 and 50000 they cross each time and finish where
        // they started. T2 makes one leg, from x -166 to 230, and has none back. Success lists the
        // five guards only; T4 and T7 are workers and appear in no rule.
        SceneTable t{
            .label = "shipyard_mission",
            .setup = {.health = 10, .guardAccuracy = 70, .ambience = "Amb_Factory"},
            .actors = {guardRow("T1", -208, 233, 0.12, 3, "slickGrey", "faceclothRed", "reactShootCrouchAtPlayer"),
                       guardRow("T2", -166, 234, 0.12, 2, "none", "dustMask", "reactShootAtPlayer", "left"),
                       guardRow("T3", 56, -65, 0.12, 3, "basker", "faceclothRed", "reactShootCrouchAtPlayer", "left"),
                       shipyardWorker("T4", 274, 232, "talking", "bushyBrow", "right"),
                       guardRow("T5", 308, 229, 0.12, 3, "none", "oneEye", "reactShootAtPlayer", "left"),
                       guardRow("T6", 330, -65, 0.12, 3, "none", "faceclothBlue", "reactShootAtPlayer"),
                       shipyardWorker("T7", 536, 234, "leanWall", "stern", "left")},
            .moves = {patrolLeg(&M::myTimeout1, 5000, "T3", 330, -65), patrolLeg(&M::myTimeout2, 20000, "T3", 56, -65),
                      patrolLeg(&M::myTimeout3, 35000, "T3", 330, -65),
                      patrolLeg(&M::myTimeout4, 50000, "T3", 56, -65),
                      patrolLeg(&M::myTimeout5, 5000, "T6", 56, -65), patrolLeg(&M::myTimeout6, 20000, "T6", 330, -65),
                      patrolLeg(&M::myTimeout7, 35000, "T6", 56, -65),
                      patrolLeg(&M::myTimeout8, 50000, "T6", 330, -65),
                      patrolLeg(&M::myTimeout9, 12000, "T2", 230, 234)},
            .rule = {{.healthGone = true, .result = "fail"},
                     {.all = allDead({"T1", "T2", "T3", "T5", "T6"}), .result = "success"}},
        };
        // The talking worker has no prop either, and runs off to the right.
        t.actors[3].prop = "";
        // Index 3 is T4, since the rows run in name order from T1; a row inserted above it would
        // pass these changes to another actor.
        t.actors[3].runDirection = "right";
        return t;
    }();
    return table;
}

}  // namespace

std::unique_ptr<MissionScene> makeShipyardScene() { return std::make_unique<MissionScene>(shipyardTable()); }

}  // namespace longshot
