// A man drinking his coffee on a balcony.
#include "core/MainTimeline.h"
#include "scenes/MissionScenes.h"

namespace longshot {

namespace {

// T1 is built from a class, and placeNoGenTarget takes only name, class, position, scale and
// depth, so hat, face or idle set in this row would not reach him. The depth must be given, as -1
// works for placeTarget only.
const SceneTable& balconyTable() {
    static const SceneTable table = {
        .label = "balcony_mission",
        .setup = {.ambience = "Amb_Alleyway"},
        .actors = {{.name = "T1", .placedBy = Placement::PlaceNoGenTarget, .className = "target_balconycofee_all",
                    .x = -277, .y = -1, .scale = 0.28, .depth = 2, .role = "target"}},
        .rule = {{.all = {{"T1", "isDead"}}, .result = "success"}, {.all = {{"T1", "isEscaped"}}, .result = "fail"}},
    };
    return table;
}

}  // namespace

std::unique_ptr<MissionScene> makeBalconyScene() { return std::make_unique<MissionScene>(balconyTable()); }

}  // namespace longshot
