// The first mission: a drinker in front of a bar.
#include "core/MainTimeline.h"
#include "platform/device/Trace.h"
#include "scenes/mission_holder_209.h"

namespace longshot {

void mission_holder_209::frame2() {
    MainTimeline& main = MainTimeline::root();
    main.missionObjectiveInfoID = main.missionLabel;
    main.playSound("Ambience_MainStreetsSound");
    anim_targetIndicator1->setVisible(false);
    placeNoGenTarget("T1", "target_drinkingbeer_all", -171, 119, 0.85, 2);

    checkWinningCondition = [] {
        platform::trace("CHECK WINNING CONDITIONS");
        MainTimeline& root = MainTimeline::root();
        const platform::Value t1 = root.ObjectTargets.get("T1");
        if (platform::Value::looseEquals(t1.get("isDead"), true)) {
            root.missionResult = "success";
            root.tutorialGuides.set("firstMission", true);
        } else if (platform::Value::looseEquals(t1.get("isEscaped"), true)) {
            root.missionResult = "fail";
        }
    };
    setGenericTargetStates = [] {
        const platform::Value t1 = MainTimeline::root().ObjectTargets.get("T1");
        if (t1.isObject()) t1.set("targetType", "target");
    };
    startSequence = [] { platform::trace("START SEQUENCE"); };
    missionIgniteHandler();
}

}  // namespace longshot
