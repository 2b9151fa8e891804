// A cliff over the sea: a man doing tai chi high on the rocks.
#include "scenes/MissionScenes.h"
#include "scenes/StoryRows.h"

namespace longshot {

namespace {

using namespace story;

const SceneTable& taichiTable() {
    static const SceneTable table = {
        .label = "taichi_mission",
        .setup = {.ambience = "Amb_WaterFront"},
        .actors = {Person("T1", -47, -64, 0.17, 2, "taichi", "bikerBrown", "concerned")
                       .dies("taichiDeath")
                       .runsTo(-205, 20)
                       .role("target")},
        // T2 is never placed: its escape reads as false.
        .rule = {success({dead("T1")}), fail({escaped("T1")}), fail({escaped("T2")})},
        .tracesCheck = true,
    };
    return table;
}

}  // namespace

std::unique_ptr<MissionScene> makeTaichiScene() { return std::make_unique<MissionScene>(taichiTable()); }

}  // namespace longshot
