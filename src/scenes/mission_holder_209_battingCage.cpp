// A batting cage: the batter before the ball machine; the machine must do it.
#include "scenes/MissionScenes.h"
#include "scenes/StoryRows.h"

namespace longshot {

namespace {

using namespace story;

const SceneTable& battingCageTable() {
    static const SceneTable table = {
        .label = "battingCage_mission",
        .setup = {.ambience = "Amb_Birds"},
        .actors = {special("T1", "target_baseballguy_all", 77, 90, 0.37, 2, "target")},
        .rule = accidentOrLose("T1"),
    };
    return table;
}

}  // namespace

std::unique_ptr<MissionScene> makeBattingCageScene() { return std::make_unique<MissionScene>(battingCageTable()); }

}  // namespace longshot
