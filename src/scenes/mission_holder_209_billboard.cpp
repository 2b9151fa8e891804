// A big billboard: the spray-paint thug at work on it, drawn on the frame.
#include "scenes/MissionScenes.h"
#include "scenes/StoryRows.h"

namespace longshot {

namespace {

using namespace story;

const SceneTable& billboardTable() {
    static const SceneTable table = {
        .label = "billboard_mission",
        .setup = {.ambience = "Amb_Alleyway"},
        .actors = {onTimeline("T1", "target")},
        .rule = killOrLose("T1"),
    };
    return table;
}

}  // namespace

std::unique_ptr<MissionScene> makeBillboardScene() { return std::make_unique<MissionScene>(billboardTable()); }

}  // namespace longshot
