// A demolition site: the surveyor under the crane's wrecking ball, drawn on the frame.
#include "scenes/MissionScenes.h"
#include "scenes/StoryRows.h"

namespace longshot {

namespace {

using namespace story;

const SceneTable& wreckingBallTable() {
    static const SceneTable table = {
        .label = "wreckingBall_mission",
        .setup = {.ambience = "Amb_Construction"},
        .actors = {onTimeline("T1", "target")},
        .rule = accidentOrLose("T1"),
    };
    return table;
}

}  // namespace

std::unique_ptr<MissionScene> makeWreckingBallScene() { return std::make_unique<MissionScene>(wreckingBallTable()); }

}  // namespace longshot
