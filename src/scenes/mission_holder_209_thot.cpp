// An influencer posing at a café terrace among its guests.
#include "core/MainTimeline.h"
#include "scenes/MissionScenes.h"

namespace longshot {

namespace {

// Builds a café guest with the common scale of 0.2 and a reaction point of its own, so that
// thotTable can list six of them briefly beside the target, which is placed through its own clip
// class. The table is built once and makeThotScene hands it to a plain MissionScene. The rules
// test T1 only.
SceneActor guest(const char* name, int x, int y, int depth, const char* idle, const char* hat, const char* face,
                 const char* death, int reactX, int reactY, const char* direction = "right") {
    return {.name = name, .x = x, .y = y, .scale = 0.2, .depth = depth, .idle = idle, .hat = hat, .face = face,
            .death = death, .reactX = reactX, .reactY = reactY, .direction = direction, .generic = true};
}

const SceneTable& thotTable() {
    using M = MainTimeline;
    // T4's move after 10 leads from (-108, -8) to (750, 300), the same point as its reaction, so
    // keep the two pairs equal if either changes. T5 and T6 sit, and therefore use "sittingDeath"
    // where most others take the default.
    static const SceneTable table = {
        .label = "thot_mission",
        .setup = {.ambience = "Amb_Alleyway"},
        .actors = {{.name = "T1", .placedBy = Placement::PlaceNoGenTarget, .className = "target_instagram_all",
                    .x = 134, .y = -27, .scale = 0.2, .depth = 2, .role = "target"},
                   guest("T2", -486, -185, 2, "leanWall", "blueCapBack", "scruffy", "fallForwardDeath", -650, -100),
                   guest("T3", -226, -16, 2, "standingnewspaper", "tophat", "pedoGlasses", "default", -685, 251, "left"),
                   guest("T4", -108, -8, 2, "idle1", "shortBrown", "default", "default", 750, 300),
                   guest("T5", -28, -62, 1, "sitting", "ponyBrown", "girlBasic", "sittingDeath", -685, 251),
                   guest("T6", 4, -61, 1, "sitting", "spikedBlack", "default", "sittingDeath", 700, 260, "left"),
                   guest("T7", 325, 58, 2, "onPhone", "salesman", "concerned", "default", 682, 177, "left")},
        .moves = {{&M::myTimeout1, 10, "T4", 750, 300, "walk", "idle1"}},
        .rule = {{.all = {{"T1", "isDead"}}, .result = "success"}, {.all = {{"T1", "isEscaped"}}, .result = "fail"}},
    };
    return table;
}

}  // namespace

std::unique_ptr<MissionScene> makeThotScene() { return std::make_unique<MissionScene>(thotTable()); }

}  // namespace longshot
