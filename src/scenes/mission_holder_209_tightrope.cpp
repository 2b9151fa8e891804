// A tightrope walker between two roofs, watched by a cheering crowd.
#include "core/MainTimeline.h"
#include "scenes/MissionScenes.h"

namespace longshot {

namespace {

// Builds a spectator from the few values that differ; tightropeTable puts them on both sides of
// the walker, and makeTightropeScene stages the table with a plain MissionScene. The run direction
// comes before the facing direction, and both are plain strings, so swapping them would still
// compile.
SceneActor fan(const char* name, int x, int y, int depth, const char* idle, const char* hat, const char* face,
               const char* runDirection, const char* direction = "right") {
    return {.name = name, .x = x, .y = y, .scale = 0.12, .depth = depth, .idle = idle, .hat = hat, .face = face,
            .direction = direction, .generic = true, .runDirection = runDirection};
}

const SceneTable& tightropeTable() {
    // T2 to T5 stand between x -538 and -449, face right by default and run left. T6 at x 539 is
    // the mirror image: its "right", "left" means it runs right and faces left. So the crowd looks
    // towards the walker at x 43 and flees away from him.
    static const SceneTable table = {
        .label = "tightrope_mission",
        .setup = {.ambience = "Amb_Alleyway"},
        .actors = {{.name = "T1", .placedBy = Placement::PlaceNoGenTarget, .className = "target_tightrope_all",
                    .x = 43, .y = -43, .scale = 0.12, .depth = 2, .role = "target"},
                   fan("T2", -538, -63, 5, "idle2", "sonic", "default", "left"),
                   fan("T3", -486, -59, 6, "supporter", "blondeWavy", "blondeGoatee", "left"),
                   fan("T4", -471, -63, 5, "supporter", "blondebackcap", "default", "left"),
                   fan("T5", -449, -60, 6, "supporter", "messy", "default", "left"),
                   fan("T6", 539, -82, 3, "supporter", "beatles", "drunk3", "right", "left")},
        .rule = {{.all = {{"T1", "isDead"}}, .result = "success"}, {.all = {{"T1", "isEscaped"}}, .result = "fail"}},
    };
    return table;
}

}  // namespace

std::unique_ptr<MissionScene> makeTightropeScene() { return std::make_unique<MissionScene>(tightropeTable()); }

}  // namespace longshot
