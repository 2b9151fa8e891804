// A car salesman walking his lot between customers.
#include "core/MainTimeline.h"
#include "scenes/MissionScenes.h"

namespace longshot {

namespace {

// The rows of T1 and T2 are timed as a pair: T1 walks to x -429 at 5 s and T2 follows to -386 half
// a second later, then T1 goes to 92 at 24 s and T2 to 135 at 27.2 s. Both times T2's goal lies 43
// to the right, so shift them together. The move at 13.5 s is a single unit, from -429 to -428.
const SceneTable& carSalesmanTable() {
    using M = MainTimeline;
    // The designated names must stay in the order SceneActor declares them, or the table will not
    // compile. The moves are positional instead: field, delay, actor, x, y, gait, closing idle.
    static const SceneTable table = {
        .label = "carSalesman_mission",
        .setup = {.ambience = "Amb_Alleyway"},
        .actors = {{.name = "T1", .x = -176, .y = 148, .scale = 0.19, .depth = 3, .idle = "talking", .hat = "salesman",
                    .face = "salesman", .role = "target", .generic = true},
                   {.name = "T2", .x = -136, .y = 146, .scale = 0.19, .depth = 3, .idle = "idle1",
                    .hat = "shortBrown", .face = "concerned", .direction = "left", .generic = true},
                   {.name = "T3", .x = 115, .y = 98, .scale = 0.16, .depth = 2, .idle = "talking", .face = "stubble",
                    .generic = true, .runDirection = "right"},
                   {.name = "T4", .x = 146, .y = 98, .scale = 0.16, .depth = 1, .idle = "coffeetalking",
                    .direction = "left", .generic = true, .runDirection = "right"},
                   {.name = "T5", .x = 284, .y = 207, .scale = 0.22, .depth = 10, .idle = "idle1", .hat = "tophat",
                    .face = "whiteBeard", .generic = true}},
        // Armed in the order of their fields 1, 2, 3, 6, 4, 5.
        .moves = {{&M::myTimeout1, 5000, "T1", -429, 148, "walk", "talking"},
                  {&M::myTimeout2, 13500, "T1", -428, 148, "walk", "talking"},
                  {&M::myTimeout3, 5500, "T2", -386, 146, "walk", "idle1"},
                  {&M::myTimeout6, 10, "T5", 700, 207, "walk", "idle1"},
                  {&M::myTimeout4, 24000, "T1", 92, 148, "walk", "talking"},
                  {&M::myTimeout5, 27200, "T2", 135, 146, "walk", "idle1"}},
        .rule = {{.all = {{"T1", "isDead"}}, .result = "success"}, {.all = {{"T1", "isEscaped"}}, .result = "fail"}},
    };
    return table;
}

}  // namespace

std::unique_ptr<MissionScene> makeCarSalesmanScene() { return std::make_unique<MissionScene>(carSalesmanTable()); }

}  // namespace longshot
