// Guards shooting back: hits on the player, health and the hit shake.
#include <algorithm>

#include "core/MainTimeline.h"
#include "platform/events/MouseEvent.h"
#include "platform/events/TouchEvent.h"
#include "platform/player/Math.h"
#include "platform/tween/ease/RoughEase.h"
#include "platform/tween/greensock/TweenMax.h"

namespace longshot {

using platform::MovieClip;
using platform::TweenMax;
using platform::TweenVars;

namespace {

// One step of the shake: a relative move of the scene over 0.05 s.
std::shared_ptr<TweenMax> shakeStep(MovieClip& scene, const char* dx, const char* dy, platform::Callback done) {
    return TweenMax::to(&scene, 0.05, TweenVars().x(dx).y(dy).ease(platform::RoughEase::ease).onComplete(std::move(done)));
}

}  // namespace

// The roll is a whole number from 0 to 99, so an accuracy of 30 hits on 0 to 29, an accuracy of 0
// never hits and 100 always does.
void MainTimeline::guardHitAttempt() {
    setCrashTags("guardHitAttempt");
    const int r = static_cast<int>(platform::Math::random() * 100);
    if (r < guardAccuracy) playerHit();
}

// Once health drops below 1 the fire and reload listeners come off, so the player can no longer
// shoot. The event types and handlers must match those used when the listeners were added, hence
// the split by platform.
void MainTimeline::playerHit() {
    setCrashTags("playerHit");
    playerHit_mc->gotoAndPlay(2);
    health -= 1;
    if (health < 1) {
        playSound("playerShot");
        if (platform == "iOS" || platform == "Android") {
            fire_btn->removeEventListener(platform::TouchEvent::TOUCH_BEGIN, this, &MainTimeline::fire_funcMobile);
            reload_btn->removeEventListener(platform::TouchEvent::TOUCH_BEGIN, this, &MainTimeline::reload_funcMobile);
        } else {
            fire_btn->removeEventListener(platform::MouseEvent::MOUSE_DOWN, this, &MainTimeline::fire_funcDesktop);
            reload_btn->removeEventListener(platform::MouseEvent::MOUSE_DOWN, this, &MainTimeline::reload_funcDesktop);
        }
    }
    // Frame 1 is the empty bar, so health 3 shows frame 4. Further hits can push health below
    // zero, and the lower bound keeps the frame valid.
    healthbar_mc->gotoAndStop(std::max(1, health + 1));
    // The three steps are relative and add up to nothing: x is 15 - 30 + 15 and y is 15 - 10 - 5.
    // A hit during a shake starts no second one, which could cut a step short and leave the scene
    // displaced.
    if (!hitShakeActive) {
        hitShakeActive = true;
        hitTween = shakeStep(requireMissionHolder(), "+=15", "+=15",
                             platform::Callback::member(this, &MainTimeline::hitTweenNext));
    }
}

void MainTimeline::hitTweenNext() {
    if (!missionLive) return;
    hitTween = shakeStep(requireMissionHolder(), "-=30", "-=10",
                         platform::Callback::member(this, &MainTimeline::hitTweenFinal));
}

// Last of the three moves, bringing the scene back to where it stood; the flag is released only
// when it completes.
void MainTimeline::hitTweenFinal() {
    if (!missionLive) return;
    hitTween = shakeStep(requireMissionHolder(), "+=15", "-=5",
                         platform::Callback::member(this, &MainTimeline::hitTweenFinished));
}

void MainTimeline::hitTweenFinished() { hitShakeActive = false; }

}  // namespace longshot
