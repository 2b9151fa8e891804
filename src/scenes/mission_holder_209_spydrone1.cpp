// A spy kite with a camera pod over the beach, bobbing on its string above a
// sunbather; she must not be hurt.
#include "core/MainTimeline.h"
#include "scenes/Hover.h"
#include "scenes/MissionScenes.h"
#include "scenes/mission_holder_209.h"

namespace longshot {

namespace {

const SceneTable& spyKiteTable() {
    static const SceneTable table = {
        .label = "spydrone1_mission",
        .setup = {.ambience = "Amb_WaterFront"},
        .actors = {{.name = "T1", .placedBy = Placement::PlaceNoGenTarget, .className = "target_spykite_all",
                    .x = -113, .y = -62, .scale = 1, .depth = 1, .role = "target"},
                   {.name = "T2", .placedBy = Placement::PlaceNoGenTarget, .className = "target_sunbather_all",
                    .x = 312, .y = 156, .scale = 0.27, .depth = 4, .role = "innocent"}},
        .rule = hover::spyRule(),
    };
    return table;
}

class SpyKiteScene : public MissionScene {
public:
    SpyKiteScene() : MissionScene(spyKiteTable()) {}

    std::shared_ptr<platform::TweenMax> targetTween;

protected:
    void afterPlacing(mission_holder_209& holder) override {
        targetMc_ = holder.getChildByName("T1");
        kiteMoveDown();
    }

private:
    // The kite bobs 50 up and back down, 3 s each way.
    void kiteMoveDown() {
        if (!targetMc_) return;
        targetTween = hover::leg(*targetMc_, std::nullopt, targetMc_->y() - 50, [this] { kiteMoveUp(); });
    }
    void kiteMoveUp() {
        if (!targetMc_) return;
        targetTween = hover::leg(*targetMc_, std::nullopt, targetMc_->y() + 50, [this] { kiteMoveDown(); });
    }

    platform::DisplayObject* targetMc_ = nullptr;
};

}  // namespace

std::unique_ptr<MissionScene> makeSpydrone1Scene() { return std::make_unique<SpyKiteScene>(); }

}  // namespace longshot
