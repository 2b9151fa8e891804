// An eating contest on a fair stage: three contestants and their host.
#include "scenes/MissionScenes.h"
#include "scenes/StoryRows.h"

namespace longshot {

namespace {

using namespace story;

const SceneTable& eatingContestTable() {
    static const SceneTable table = {
        .label = "eatingContest_mission",
        .setup = {.ambience = "Amb_Birds"},
        // Each later one lies below the earlier ones.
        .actors = {special("T1", "target_eatingcontestant_all", -91, 105, 0.48, 2),
                   special("T2", "target_eatingcontestant_all", 2, 105, 0.48, 2, "target"),
                   special("T3", "target_eatingcontestant_all", 96, 105, 0.48, 2),
                   special("T4", "target_host_all", -203, 123, 0.42, 2)},
        .rule = killOrLose("T2"),
    };
    return table;
}

}  // namespace

std::unique_ptr<MissionScene> makeEatingContestScene() { return std::make_unique<MissionScene>(eatingContestTable()); }

}  // namespace longshot
