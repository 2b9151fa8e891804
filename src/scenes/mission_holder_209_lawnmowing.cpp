// A man mowing a sports ground, pushing his mower across it in 36 s; if he
// gets to the far side he is gone. Two people chat at the side line.
#include "core/MainTimeline.h"
#include "platform/tween/ease/Linear.h"
#include "platform/tween/greensock/TweenMax.h"
#include "platform/tween/greensock/TweenVars.h"
#include "scenes/MissionScenes.h"
#include "scenes/mission_holder_209.h"

namespace longshot {

namespace {

const SceneTable& lawnmowingTable() {
    static const SceneTable table = {
        .label = "lawnmowing_mission",
        .setup = {.ambience = "Amb_Birds"},
        .actors = {{.name = "T1", .placedBy = Placement::PlaceNoGenTarget, .className = "target_lawnmover_all",
                    .x = -507, .y = 78, .scale = 0.15, .depth = 2, .role = "target"},
                   {.name = "T2", .x = -404, .y = 168, .scale = 0.25, .depth = 2, .idle = "talking", .hat = "topbush",
                    .generic = true},
                   {.name = "T3", .x = -350, .y = 168, .scale = 0.25, .depth = 2, .idle = "smartphone",
                    .hat = "blueCapBack", .face = "blondeGoatee", .direction = "left", .generic = true}},
    };
    return table;
}

class LawnmowingScene : public MissionScene {
public:
    LawnmowingScene() : MissionScene(lawnmowingTable()) {}

    std::shared_ptr<platform::TweenMax> targetTween;

protected:
    void afterPlacing(mission_holder_209& holder) override {
        holder.checkWinningCondition = [] { rule(); };
        platform::DisplayObject* mower = holder.getChildByName("T1");
        if (!mower) return;
        targetTween = platform::TweenMax::to(
            mower, 36,
            platform::TweenVars().x(650).ease(platform::Linear::easeNone).onComplete([] { lawnmowerComplete(); }));
        endsWithMission(targetTween);
    }

private:
    // Dead wins, with a bonus for the moving kill, given once: only the
    // call that decides the mission adds it.
    static void rule() {
        MainTimeline& main = MainTimeline::root();
        if (recordSays(main, {"T1", "isDead"})) {
            const bool decides = !main.missionResult;
            main.missionResult = "success";
            if (decides) main.movingKillBonus += 1;
            return;
        }
        if (recordSays(main, {"T1", "isEscaped"})) main.missionResult = "fail";
    }

    // Across the ground: he is gone (even when the shot already killed him;
    // death is tested first).
    static void lawnmowerComplete() {
        MainTimeline& main = MainTimeline::root();
        main.startResultCheck();
        const platform::Value record = main.ObjectTargets.get("T1");
        if (record.isObject()) record.set("isEscaped", true);
    }
};

}  // namespace

std::unique_ptr<MissionScene> makeLawnmowingScene() { return std::make_unique<LawnmowingScene>(); }

}  // namespace longshot
