// The painter in his loft: the second mission, which ends the tutorial.
#include "core/MainTimeline.h"
#include "scenes/MissionScenes.h"
#include "scenes/StoryRows.h"

namespace longshot {

namespace {

using namespace story;

// The tutorial flag hangs on the success line alone, so losing T1 by escape leaves
// secondMissionCompleted untouched. The success line is tested first and would win if both flags
// were set at one check.
const SceneTable& artStudioTable() {
    static const SceneTable table = {
        .label = "artstudio_mission",
        .setup = {.ambience = "Amb_Alleyway"},
        .actors = {special("T1", "target_artist_all", -40, 68, 0.43, 2, "target")},
        .rule = {{.all = {dead("T1")},
                  .result = "success",
                  .then = [](MainTimeline& main) { main.tutorialGuides.set("secondMissionCompleted", true); }},
                 fail({escaped("T1")})},
    };
    return table;
}

}  // namespace

// The table says everything, so the base class needs no subclass.
std::unique_ptr<MissionScene> makeArtStudioScene() { return std::make_unique<MissionScene>(artStudioTable()); }

}  // namespace longshot
