/*
 * Sends a man running off to the left by tween and marks him escaped at the end. Frame 1 registers
 * him with his looks, frame 2 starts the tween and adds it to the root's missionGroup, and its
 * completion calls endOfEscape, which writes the record kept under his name.
 */
#include "actors/target_metalsheetguy_all.h"

#include "actors/CastLooks.h"
#include "core/MainTimeline.h"
#include "platform/tween/ease/Power0.h"
#include "platform/tween/greensock/TweenMax.h"
#include "platform/tween/greensock/TweenVars.h"

namespace longshot {

target_metalsheetguy_all::target_metalsheetguy_all() {
    addFrameScript(0, &target_metalsheetguy_all::frame1, 1, &target_metalsheetguy_all::frame2, 2,
                   &target_metalsheetguy_all::frame3);
}

void target_metalsheetguy_all::frame1() { registerWithLooks(MetalSheetGuyLooks::hat, MetalSheetGuyLooks::face); }

void target_metalsheetguy_all::frame2() {
    stop();
    adjustAppearance();
    targetTween = platform::TweenMax::to(
        s.get(), 4,
        platform::TweenVars().x(-3131).ease(platform::Power0::easeInOut).onComplete([this, life = weak_from_this()] {
            // The tween may outlast the clip, so the raw this is used only while the weak pointer
            // is still live.
            if (!life.expired()) endOfEscape();
        }));
    MainTimeline::root().missionGroup.add(targetTween);
}

void target_metalsheetguy_all::frame3() { adjustAppearance(); }

void target_metalsheetguy_all::endOfEscape() {
    // A record the scene never made is not written.
    const platform::Value record = MainTimeline::root().ObjectTargets.get(name());
    if (record.isObject()) record.set("isEscaped", true);
}

}  // namespace longshot
