// A fair shooting stall: a man shoots at the cans, his girlfriend cheers; the
// player knocks the cans down first, without touching the pair.
#include "scenes/MissionScenes.h"
#include "scenes/StoryRows.h"

namespace longshot {

namespace {

using namespace story;

const SceneTable& tivoliTable() {
    static const SceneTable table = {
        .label = "tivoli_mission",
        .actors = {onTimeline("T1", ""), onTimeline("T2", ""), onTimeline("T3", "target"), onTimeline("T4", "target"),
                   onTimeline("T5", "target")},
        .rule = {fail({dead("T1")}), fail({dead("T2")}), fail({escaped("T1")}), fail({escaped("T2")}),
                 success({dead("T3"), dead("T4"), dead("T5")})},
        .tracesCheck = true,
    };
    return table;
}

}  // namespace

std::unique_ptr<MissionScene> makeTivoliScene() { return std::make_unique<MissionScene>(tivoliTable()); }

}  // namespace longshot
