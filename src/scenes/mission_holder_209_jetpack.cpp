// The waterfront: a man tests a jetpack far out over the water; only a hit on
// the jetpack itself will do.
#include "scenes/MissionScenes.h"
#include "scenes/StoryRows.h"

namespace longshot {

namespace {

using namespace story;

const SceneTable& jetpackTable() {
    static const SceneTable table = {
        .label = "jetpack_mission",
        .setup = {.ambience = "Amb_WaterFront"},
        .actors = {special("T1", "target_jetpack_all", 173, 86, 0.16, 3, "target")},
        .rule = accidentOrLose("T1"),
    };
    return table;
}

}  // namespace

std::unique_ptr<MissionScene> makeJetpackScene() { return std::make_unique<MissionScene>(jetpackTable()); }

}  // namespace longshot
