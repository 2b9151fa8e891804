// Scope sway: the mission holder swings up and down, one fl Tween per leg,
// each leg starting the next when it finishes.
#include "core/MainTimeline.h"
#include "platform/time/TimerFunctions.h"
#include "platform/tween/fl/Tween.h"
#include "platform/tween/fl/TweenEvent.h"
#include "platform/tween/fl/easing/Regular.h"

namespace longshot {

using platform::fl::Tween;
using platform::fl::TweenEvent;

// Starts the cycle: with a swayValue of 4 the holder goes from -4 to 4, and swayUp then takes it
// from 4 to -4. swayActive stays true through both legs, so a call in between adds no second tween
// on the same y.
void MainTimeline::swayDown() {
    setCrashTags("swayDown");
    if (!swayActive) {
        auto tween = std::make_shared<Tween>(missionHolder(), "y",
                                             platform::fl::easing::Regular::easeInOut, -swayValue, swayValue,
                                             stabilitySwayTime, true);
        tween->addEventListener(TweenEvent::MOTION_FINISH, this, &MainTimeline::tweenComplete, false, 0, true);
        stabilitySwayTween = tween;
    }
    swayActive = true;
}

// Runs without a look at swayActive, because tweenComplete calls it in the middle of a cycle, when
// the flag is set.
void MainTimeline::swayUp() {
    setCrashTags("swayUp");
    auto tween = std::make_shared<Tween>(missionHolder(), "y",
                                         platform::fl::easing::Regular::easeInOut, swayValue, -swayValue,
                                         stabilitySwayTime, true);
    tween->addEventListener(TweenEvent::MOTION_FINISH, this, &MainTimeline::tweenUpComplete, false, 0, true);
    stabilitySwayTween = tween;
}

void MainTimeline::tweenComplete(platform::Event&) {
    if (!missionLive) return;
    setCrashTags("tweenComplete");
    // The finished leg is dispatching this event: keep it alive while it is replaced.
    const auto finished = stabilitySwayTween;
    if (finished) finished->removeEventListener(TweenEvent::MOTION_FINISH, this, &MainTimeline::tweenComplete);
    swayUp();
}

void MainTimeline::tweenUpComplete(platform::Event&) {
    if (!missionLive) return;
    setCrashTags("tweenUpComplete");
    const auto finished = stabilitySwayTween;
    if (finished) finished->removeEventListener(TweenEvent::MOTION_FINISH, this, &MainTimeline::tweenUpComplete);
    // Without this the swayDown call would find the flag still set and create nothing, and the
    // sway would end after one cycle.
    swayActive = false;
    swayDown();
}

// Keeps the tween and swayActive, so resumeSwayTween can carry on with the same leg.
void MainTimeline::terminateStabilityTween() {
    setCrashTags("terminateStabilityTween");
    if (stabilitySwayTween) stabilitySwayTween->stop();
}

// Runs from the timer set by rifleRecoil; with no tween in place it does nothing.
void MainTimeline::resumeSwayTween() {
    if (!missionLive) return;
    setCrashTags("resumeSwayTween");
    if (stabilitySwayTween) stabilitySwayTween->resume();
}

}  // namespace longshot
