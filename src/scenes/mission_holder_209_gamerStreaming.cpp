// A game streamer at his window above a street; a passer-by paces below.
#include "core/MainTimeline.h"
#include "scenes/MissionScenes.h"

namespace longshot {

namespace {

// Sets up a street scene wholly from data: a static table of four actors, four timed walks and a
// two-row rule, run by a plain MissionScene. T1 has a class of his own, while the other three are
// generic figures dressed by their idle, hat and face. The rule reads T1 alone, so what happens to
// the others neither wins nor loses here.
const SceneTable& gamerStreamingTable() {
    using M = MainTimeline;
    // T4 starts at x 180 and is sent to 280 at 2.5 s, 130 at 10 s, 280 at 18 s and 130 at 24 s,
    // where his pacing ends. Each walk has its own timeout field.
    static const SceneTable table = {
        .label = "gamerStreaming_mission",
        .setup = {.ambience = "Amb_Alleyway"},
        .actors = {{.name = "T1", .placedBy = Placement::PlaceNoGenTarget, .className = "target_gamer_all", .x = 150,
                    .y = -101, .scale = 0.23, .depth = 2, .role = "target"},
                   {.name = "T2", .x = 432, .y = -10, .scale = 0.23, .depth = 2, .idle = "onPhone", .hat = "ponyBrown",
                    .face = "concerned", .generic = true, .runDirection = "right"},
                   {.name = "T3", .x = -108, .y = 198, .scale = 0.23, .depth = 4, .idle = "leanWall", .hat = "tophat",
                    .face = "bigStash", .direction = "left", .generic = true, .runDirection = "left"},
                   {.name = "T4", .x = 180, .y = 135, .scale = 0.23, .depth = 2, .idle = "idle1", .hat = "pedoHair",
                    .face = "smilingStash", .react = "reactDuck1", .generic = true, .runDirection = "left"}},
        .moves = {{&M::myTimeout1, 2500, "T4", 280, 132, "walk", "idle1"},
                  {&M::myTimeout2, 10000, "T4", 130, 135, "walk", "idle1"},
                  {&M::myTimeout3, 18000, "T4", 280, 132, "walk", "idle1"},
                  {&M::myTimeout4, 24000, "T4", 130, 135, "walk", "idle1"}},
        .rule = {{.all = {{"T1", "isDead"}}, .result = "success"}, {.all = {{"T1", "isEscaped"}}, .result = "fail"}},
        .tracesCheck = true,
    };
    return table;
}

}  // namespace

std::unique_ptr<MissionScene> makeGamerStreamingScene() { return std::make_unique<MissionScene>(gamerStreamingTable()); }

}  // namespace longshot
