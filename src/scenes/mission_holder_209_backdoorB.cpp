// A chef pacing behind a restaurant's back door.
#include "core/MainTimeline.h"
#include "scenes/MissionScenes.h"

namespace longshot {

namespace {

// Fixes the actor and the height, so a row chooses only its field, time, goal and closing idle.
// The height matches the row that places T1 at y 38, which keeps the walk level, and the gait
// stays at the default "walk".
SceneMove chefWalk(unsigned MainTimeline::*field, double delayMs, int x, const char* endIdle = "idle1") {
    return {.field = field, .delayMs = delayMs, .actor = "T1", .toX = x, .toY = 38, .endIdle = endIdle};
}

const SceneTable& backdoorTable() {
    using M = MainTimeline;
    // The looks on the objective card repeat T1's hat and face and must be changed together with
    // them, or the card would describe someone else. Each move has a root field of its own, so no
    // time-out id overwrites another. The last walk starts at 80 s and goes to x 195; nothing is
    // armed after it.
    static const SceneTable table = {
        .label = "backdoorB_mission",
        .setup = {.objective = "generic", .looksHat = "hotdog", .looksFace = "whiteBeard", .ambience = "Amb_Alleyway"},
        .actors = {{.name = "T1", .x = -326, .y = 38, .scale = 0.35, .depth = 2, .idle = "idle1", .hat = "hotdog",
                    .face = "whiteBeard", .role = "target", .generic = true}},
        // The same walk is armed twice, at 15 s and at 30 s.
        .moves = {chefWalk(&M::myTimeout1, 3000, 195, "idle2"), chefWalk(&M::myTimeout2, 15000, -326),
                  chefWalk(&M::myTimeout3, 30000, 195), chefWalk(&M::myTimeout4, 15000, -326),
                  chefWalk(&M::myTimeout5, 30000, 195), chefWalk(&M::myTimeout6, 45000, -326),
                  chefWalk(&M::myTimeout7, 50000, 195), chefWalk(&M::myTimeout8, 65000, -326),
                  chefWalk(&M::myTimeout9, 80000, 195)},
        .rule = {{.all = {{"T1", "isDead"}}, .result = "success"}, {.all = {{"T1", "isEscaped"}}, .result = "fail"}},
    };
    return table;
}

}  // namespace

std::unique_ptr<MissionScene> makeBackdoorBScene() { return std::make_unique<MissionScene>(backdoorTable()); }

}  // namespace longshot
