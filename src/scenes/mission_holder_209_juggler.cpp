// A sword juggler outside a restaurant, with passers-by. The scene has no
// start of its own: its two walks are armed while the frame is set up.
#include "core/MainTimeline.h"
#include "scenes/MissionScenes.h"

namespace longshot {

namespace {

// Builds a street of five look-alike rows in which one man, the juggler T2, is the target. This
// helper fills in what they share, the scale and the generic flag, and leaves the role out. The
// table function then marks T2 and returns the finished static table to a plain MissionScene. The
// rule reads T2 alone.
SceneActor passerBy(const char* name, int x, int y, int depth, const char* idle, const char* hat, const char* face,
                    const char* death = "default") {
    return {.name = name, .x = x, .y = y, .scale = 0.35, .depth = depth, .idle = idle, .hat = hat, .face = face,
            .death = death, .generic = true};
}

const SceneTable& jugglerTable() {
    using M = MainTimeline;
    static const SceneTable table = [] {
        // movesArmed and installsStart belong together: with no start installed, the walks have to
        // be armed in the frame script. T3's walk is a single unit, from -194 to -195, while T4
        // leaves at 4 s for x 600.
        SceneTable t{
            .label = "juggler_mission",
            .setup = {.objective = "generic", .looksHat = "dreads", .looksFace = "concerned",
                      .ambience = "Amb_Alleyway"},
            .actors = {passerBy("T1", -403, 142, 6, "onPhone", "spikey", "default"),
                       passerBy("T2", -300, 137, 4, "juggling", "dreads", "concerned", "jugglingDeath"),
                       passerBy("T3", -194, 133, 2, "idle2", "none", "default"),
                       passerBy("T4", -141, 138, 6, "idle1", "blueCapBack", "default"),
                       passerBy("T5", 441, 138, 6, "waiting", "none", "bigStash")},
            .moves = {{&M::myTimeout1, 10, "T3", -195, 133, "walk", "idle2"},
                      {&M::myTimeout2, 4000, "T4", 600, 138, "walk", "idle2"}},
            .movesArmed = MovesArmed::InFrameScript,
            .installsStart = false,
            .rule = {{.all = {{"T2", "isDead"}}, .result = "success"},
                     {.all = {{"T2", "isEscaped"}}, .result = "fail"}},
        };
        // Index 1 is the second row, T2; it must follow him if the rows are reordered, as the rule
        // goes by name.
        t.actors[1].role = "target";
        return t;
    }();
    return table;
}

}  // namespace

std::unique_ptr<MissionScene> makeJugglerScene() { return std::make_unique<MissionScene>(jugglerTable()); }

}  // namespace longshot
