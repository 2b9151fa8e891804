// The first mission: a drinker in front of a bar.
#include "core/MainTimeline.h"
#include "scenes/MissionScenes.h"
#include "scenes/mission_holder_209.h"

namespace longshot {

namespace {

// The firstMission flag is set by the success line's hook, so an escape ends the mission without
// touching it. Both trace switches are on here, while a table's defaults leave them off.
const SceneTable& barTable() {
    static const SceneTable table = {
        .label = "bar_mission",
        .setup = {.ambience = "Ambience_MainStreetsSound"},
        .actors = {{.name = "T1",
                    .placedBy = Placement::PlaceNoGenTarget,
                    .className = "target_drinkingbeer_all",
                    .x = -171,
                    .y = 119,
                    .scale = 0.85,
                    .depth = 2,
                    .role = "target"}},
        .rule = {{.all = {{"T1", "isDead"}},
                  .result = "success",
                  .then = [](MainTimeline& main) { main.tutorialGuides.set("firstMission", true); }},
                 {.all = {{"T1", "isEscaped"}}, .result = "fail"}},
        .tracesCheck = true,
        .tracesStart = true,
    };
    return table;
}

// The subclass exists only for the target marker. That clip is artwork of the scene's frame rather
// than a placed actor, so no table row can hide it, and the hook does so through the holder.
class BarScene : public MissionScene {
public:
    BarScene() : MissionScene(barTable()) {}

protected:
    // The first-mission tutorial shows the marker when it points at him.
    void afterSetup(mission_holder_209& holder) override { holder.anim_targetIndicator1->setVisible(false); }
};

}  // namespace

std::unique_ptr<MissionScene> makeBarScene() { return std::make_unique<BarScene>(); }

}  // namespace longshot
