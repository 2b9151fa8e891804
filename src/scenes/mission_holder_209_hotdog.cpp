// The hot-dog vendor at his stand by the water; he stands on the frame itself.
#include "core/MainTimeline.h"
#include "scenes/MissionScenes.h"

namespace longshot {

namespace {

// Keeps a vendor as the target while three passers-by move around him, all from one static table
// run by a plain MissionScene. T1 is on the timeline already, so his row carries just his name and
// role, with no position or looks. The rule looks at him alone.
const SceneTable& hotdogTable() {
    using M = MainTimeline;
    // T3 and T4 both set off at 1 s, yet each needs a timeout field of its own. T3 comes from 600
    // and stops at 100, while T4 crosses the whole width from -600 to 600.
    static const SceneTable table = {
        .label = "hotdog_mission",
        .setup = {.objective = "generic", .looksHat = "hotdog", .looksFace = "default", .ambience = "Amb_WaterFront"},
        .actors = {{.name = "T1", .placedBy = Placement::Timeline, .role = "target"},
                   {.name = "T2", .x = 85, .y = 150, .scale = 0.25, .depth = 5, .idle = "idle1", .hat = "tophat",
                    .generic = true},
                   {.name = "T3", .x = 600, .y = 150, .scale = 0.25, .depth = 6, .idle = "idle2", .generic = true},
                   {.name = "T4", .x = -600, .y = 158, .scale = 0.25, .depth = 7, .idle = "idle1",
                    .hat = "ninjaTrucker", .generic = true}},
        .moves = {{&M::myTimeout1, 10, "T2", 80, 150, "walk", "idle1"},
                  {&M::myTimeout2, 1000, "T3", 100, 150, "walk", "waiting"},
                  {&M::myTimeout3, 1000, "T4", 600, 156, "walk", "idle2"}},
        .rule = {{.all = {{"T1", "isDead"}}, .result = "success"}, {.all = {{"T1", "isEscaped"}}, .result = "fail"}},
    };
    return table;
}

}  // namespace

std::unique_ptr<MissionScene> makeHotdogScene() { return std::make_unique<MissionScene>(hotdogTable()); }

}  // namespace longshot
