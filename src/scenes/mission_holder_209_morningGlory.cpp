// A tai chi group in the park at dawn; the first in the row is the target.
#include "core/MainTimeline.h"
#include "scenes/MissionScenes.h"

namespace longshot {

namespace {

// Turns a short row into a full tai chi actor with the group's shared idle, death and run
// direction, so that morningGloryTable lists just what differs. The table is built once, the first
// row gets the target role afterwards, and makeMorningGloryScene passes the result to a plain
// MissionScene. The outcome hangs on T1 alone: no rule names the other six.
SceneActor taichi(const char* name, int x, int y, double scale, const char* hat, const char* face,
                  const char* direction = "right") {
    return {.name = name, .x = x, .y = y, .scale = scale, .depth = 2, .idle = "taichi", .hat = hat, .face = face,
            .death = "taichiDeath", .direction = direction, .generic = true, .runDirection = "left"};
}

const SceneTable& morningGloryTable() {
    static const SceneTable table = [] {
        // The looks in the setup repeat T1's hat and face, "spikey" and "pedoGlasses"; change them
        // together, or the description no longer fits the target.
        SceneTable t{
            .label = "morningGlory_mission",
            .setup = {.objective = "generic", .looksHat = "spikey", .looksFace = "pedoGlasses",
                      .ambience = "Amb_Birds"},
            .actors = {taichi("T1", -195, 71, 0.16, "spikey", "pedoGlasses"),
                       taichi("T2", -158, 56, 0.16, "bikerBrown", "concerned"),
                       taichi("T3", -143, 73, 0.15, "redhair", "girlBasic"),
                       taichi("T4", -118, 49, 0.15, "ponyBrown", "girlBasic"),
                       taichi("T5", -103, 61, 0.16, "topbush", "concerned"),
                       taichi("T6", -76, 54, 0.15, "shortBrown", "beardOrange"),
                       taichi("T7", 9, 64, 0.15, "pedoHair", "smilingStash", "left")},
            .rule = {{.all = {{"T1", "isDead"}}, .result = "success"},
                     {.all = {{"T1", "isEscaped"}}, .result = "fail"}},
            .tracesCheck = true,
        };
        // Index 0 is T1, so the target row has to stay first.
        t.actors[0].role = "target";
        return t;
    }();
    return table;
}

}  // namespace

std::unique_ptr<MissionScene> makeMorningGloryScene() { return std::make_unique<MissionScene>(morningGloryTable()); }

}  // namespace longshot
