// An engineer working on top of a wind turbine's nacelle; the turning
// blades cover him every third of a turn.
#include "core/MainTimeline.h"
#include "scenes/MissionScenes.h"

namespace longshot {

namespace {

const SceneTable& windTurbineTable() {
    static const SceneTable table = {
        .label = "windTurbine_mission",
        .setup = {.ambience = "Amb_Alleyway"},
        .actors = {{.name = "T1", .placedBy = Placement::PlaceNoGenTarget, .className = "target_engineerturbine_all",
                    .x = 18, .y = -45, .scale = 0.1, .depth = 2, .role = "target"}},
        .rule = {{.all = {{"T1", "isDead"}}, .result = "success"}, {.all = {{"T1", "isEscaped"}}, .result = "fail"}},
    };
    return table;
}

}  // namespace

std::unique_ptr<MissionScene> makeWindTurbineScene() { return std::make_unique<MissionScene>(windTurbineTable()); }

}  // namespace longshot
