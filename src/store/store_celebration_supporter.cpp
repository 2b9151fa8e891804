/*
 * Animates three stars and a banner after a purchase. start() sets a small, partly hidden starting
 * state and polls startAnim(), which returns until the app is active and then launches the tweens
 * together. The stars and the banner overshoot their final size, and each has its own completion
 * callback to bring it back, because they do not all peak at the same time.
 */
#include "store/store_celebration_supporter.h"

#include "core/MainTimeline.h"
#include "platform/events/MouseEvent.h"
#include "platform/tween/ease/Power0.h"
#include "platform/tween/ease/Power4.h"
#include "platform/tween/greensock/TweenMax.h"

namespace longshot {

using platform::TweenVars;

namespace {

// The banner's rest height in the artwork; the animation drops it there.
constexpr double kStoreBannerRestY = 33;
// Lies 12 below the rest height, so the banner overshoots before it settles.
constexpr double kStoreBannerDropY = 45;

}  // namespace

void store_celebration_supporter::start(genericPopupContent_6&) {
    // The starting state is set here, not in startAnim(), so the finished picture does not show
    // while the poll waits for the app.
    if (title_txt) title_txt->setAlpha(0);
    if (subtitle_txt) subtitle_txt->setAlpha(0);
    // The comma keeps both scale calls under the one null test.
    for (platform::DisplayObject* star : {star_main.get(), star_left.get(), star_right.get()})
        if (star) star->setScaleX(0.2), star->setScaleY(0.2);
    if (ic_banner) {
        ic_banner->setScaleX(0.5);
        ic_banner->setScaleY(0.5);
        ic_banner->setY(0);
    }
    startPoll(static_cast<void (StoreCelebration::*)()>(&store_celebration_supporter::startAnim));
    wireClose(btn.get(), true);
}

void store_celebration_supporter::startAnim() {
    MainTimeline& root = MainTimeline::root();
    if (!root.appActive) return;
    stopPoll();
    root.playSound("missionSuccessSound");
    const auto in = platform::Power4::easeIn;
    auto then = [this](void (store_celebration_supporter::*f)()) { return platform::Callback::member(this, f); };
    titleTxtTween = tween(title_txt.get(), 0.5, TweenVars().alpha(1).ease(in));
    titleTxtTween = tween(subtitle_txt.get(), 0.8, TweenVars().alpha(1).ease(in));
    spinShineTween = tween(spinShine_mc.get(), 0.5, TweenVars().scale(0.8).ease(in));
    // The stars peak at 0.5 s (main), 0.4 s (left) and 0.6 s (right), and each settles 0.2 s
    // later, so they land one after the other.
    wpn_holderTween = tween(star_main.get(), 0.5,
                            TweenVars().scale(1.3).ease(in).onComplete(then(&store_celebration_supporter::star_animation_begin)));
    wpn_holderTween =
        tween(star_left.get(), 0.4,
              TweenVars().scale(1.1).ease(in).onComplete(then(&store_celebration_supporter::star_animation_begin_left)));
    wpn_holderTween =
        tween(star_right.get(), 0.6,
              TweenVars().scale(1.1).ease(in).onComplete(then(&store_celebration_supporter::star_animation_begin_right)));
    // From y 0 and scale 0.5 the banner reaches 45 and 1.2 at 0.6 s, then rests at 33 and 1 at 0.8
    // s.
    wpn_holderTween = tween(
        ic_banner.get(), 0.6,
        TweenVars().y(kStoreBannerDropY).scale(1.2).ease(in).onComplete(then(&store_celebration_supporter::animation_begin_banner)));
}

void store_celebration_supporter::star_animation_begin() {
    wpn_holderTween = tween(star_main.get(), 0.2, TweenVars().scale(1).ease(platform::Power0::easeOut));
    // Played from the main star's callback alone, so the shot is heard once, as that star peaks.
    MainTimeline::root().playSound("rifleShotSound6");
}

void store_celebration_supporter::star_animation_begin_left() {
    wpn_holderTween = tween(star_left.get(), 0.2, TweenVars().scale(0.75).ease(platform::Power0::easeOut));
}

void store_celebration_supporter::star_animation_begin_right() {
    wpn_holderTween = tween(star_right.get(), 0.2, TweenVars().scale(0.75).ease(platform::Power0::easeOut));
}

void store_celebration_supporter::animation_begin_banner() {
    wpn_holderTween =
        tween(ic_banner.get(), 0.2, TweenVars().y(kStoreBannerRestY).scale(1).ease(platform::Power0::easeOut));
}

void store_celebration_supporter::cleanIt() {
    wireClose(btn.get(), false);
    stopPoll();
    kill(titleTxtTween);
    kill(wpn_holderTween);
    kill(spinShineTween);
}

}  // namespace longshot
