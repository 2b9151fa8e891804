// A photo shoot on the waterfront: the model is the target.
#include "core/MainTimeline.h"
#include "scenes/MissionScenes.h"

namespace longshot {

namespace {

// Fills in what the three people at the shoot share, scale 0.27 and depth 2, and leaves the role
// at its default; modelTable then marks the target by hand and makeModelScene stages the finished
// table.
SceneActor shootCast(const char* name, const char* className, int x, int y) {
    return {.name = name, .placedBy = Placement::PlaceNoGenTarget, .className = className, .x = x, .y = y,
            .scale = 0.27, .depth = 2};
}

const SceneTable& modelTable() {
    // The lambda runs once, on the first call, so that a row can still be changed before the table
    // becomes const.
    static const SceneTable table = [] {
        SceneTable t{
            .label = "model_mission",
            .setup = {.ambience = "Amb_WaterFront"},
            .actors = {shootCast("T1", "target_photographer_all", 98, 178),
                       shootCast("T2", "target_metalsheetguy_all", 194, 160),
                       shootCast("T3", "target_model_all", 258, 165)},
            .rule = {{.all = {{"T3", "isDead"}}, .result = "success"},
                     {.all = {{"T3", "isEscaped"}}, .result = "fail"}},
        };
        // Index 2 is T3, the name both rules test; a row inserted before it would shift the role
        // to someone else.
        t.actors[2].role = "target";
        return t;
    }();
    return table;
}

}  // namespace

std::unique_ptr<MissionScene> makeModelScene() { return std::make_unique<MissionScene>(modelTable()); }

}  // namespace longshot
