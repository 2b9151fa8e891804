// A mechanic among the wrecks of a junkyard, facing left.
#include "core/MainTimeline.h"
#include "scenes/MissionScenes.h"
#include "scenes/mission_holder_209.h"

namespace longshot {

namespace {

const SceneTable& junkyardTable() {
    static const SceneTable table = {
        .label = "junkyard_mission",
        .setup = {.ambience = "Amb_Alleyway"},
        .actors = {{.name = "T1", .placedBy = Placement::PlaceNoGenTarget, .className = "target_junkmechanic_all",
                    .x = -31, .y = 69, .scale = 0.2, .depth = 2, .role = "target"}},
        .rule = {{.all = {{"T1", "isDead"}}, .result = "success"}, {.all = {{"T1", "isEscaped"}}, .result = "fail"}},
    };
    return table;
}

class JunkyardScene : public MissionScene {
public:
    JunkyardScene() : MissionScene(junkyardTable()) {}

protected:
    // The mechanic is mirrored right after he is placed.
    void afterPlacing(mission_holder_209& holder) override {
        if (platform::DisplayObject* mechanic = holder.getChildByName("T1")) mechanic->setScaleX(-mechanic->scaleX());
    }
};

}  // namespace

std::unique_ptr<MissionScene> makeJunkyardScene() { return std::make_unique<JunkyardScene>(); }

}  // namespace longshot
