/*
 * Celebrates a purchase that came with a rifle. start() matches the popup's kind against a table
 * to pick the rifle's frame and the record whose amount is shown, hides the title lines and starts
 * polling. tweenSequence() waits for the app to be active, then fades the titles in while rifle,
 * shine and gold bars scale. Two completion callbacks bring the rifle and the bars to their final
 * size.
 */
#include "store/store_celebration_rifle.h"

#include <array>

#include "core/MainTimeline.h"
#include "platform/events/MouseEvent.h"
#include "platform/tween/ease/Power0.h"
#include "platform/tween/ease/Power4.h"
#include "platform/tween/greensock/TweenMax.h"

namespace longshot {

using platform::TweenVars;

namespace {

struct StoreRifleCelebration {
    const char* kind;
    // A pointer to the MainTimeline member, so the amount is read when the popup opens, not when
    // the table is initialised.
    Value MainTimeline::*record;
    const char* rifle;
};
// Rows are found by kind, so their order has no effect, and two kinds may share a rifle.
const std::array<StoreRifleCelebration, 5> kStoreRifleCelebrations{{
    {"bought_package1", &MainTimeline::iAPPackage1, "The Hülk"},
    {"bought_package3", &MainTimeline::iAPPackage3, "The Silence"},
    {"bought_package2", &MainTimeline::iAPPackage2, "The Badass"},
    {"bought_special1", &MainTimeline::iAPSpecial1, "The Hülk"},
    {"bought_special2", &MainTimeline::iAPSpecial2, "The Badass"},
}};

}  // namespace

void store_celebration_rifle::start(genericPopupContent_6&) {
    MainTimeline& root = MainTimeline::root();
    const std::string shown = kind();
    for (const StoreRifleCelebration& c : kStoreRifleCelebrations) {
        // Compares text, not addresses, since shown is a std::string. For "bought_package3" one
        // row passes: the holder goes to "The Silence" and the amount comes from iAPPackage3. A
        // kind found in no row leaves holder and amounts as they are.
        if (shown != c.kind) continue;
        if (wpn_holder) wpn_holder->gotoAndStop(c.rifle);
        const std::string amount = (root.*c.record).get("amount").toString();
        if (txt1) txt1->setText(amount);
        if (txt2) txt2->setText(amount);
    }
    root.setCrashTags("popup: bought_package - startCelebrationAnim");
    if (title_txt) title_txt->setAlpha(0);
    if (subtitle_txt) subtitle_txt->setAlpha(0);
    startPoll(static_cast<void (StoreCelebration::*)()>(&store_celebration_rifle::tweenSequence));
    wireClose(btn.get(), true);
}

void store_celebration_rifle::tweenSequence() {
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags("popup: bought_package1 - tweenSequence");
    if (!root.appActive) return;
    stopPoll();
    root.playSound("missionSuccessSound");
    const auto in = platform::Power4::easeIn;
    titleTxtTween = tween(title_txt.get(), 0.5, TweenVars().alpha(1).ease(in));
    titleTxtTween = tween(subtitle_txt.get(), 0.8, TweenVars().alpha(1).ease(in));
    wpn_holderTween = tween(wpn_holder.get(), 0.5,
                            TweenVars().scale(0.8).ease(in).onComplete(
                                platform::Callback::member(this, &store_celebration_rifle::wpnTweenComplete)));
    spinShineTween = tween(spinShine_mc.get(), 0.5, TweenVars().scale(0.8).ease(in));
    // The bars peak at 0.3 s and rest at 0.5 s, just as the rifle reaches 0.8; the rifle is down
    // to 0.75 by 0.7 s.
    goldTween = tween(ic_goldBars.get(), 0.3,
                      TweenVars().scale(1.1).ease(in).onComplete(
                          platform::Callback::member(this, &store_celebration_rifle::goldTweenComplete)));
}

void store_celebration_rifle::wpnTweenComplete() {
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags("popup: bought_package1 - wpnTweenComplete");
    wpn_holderTween = tween(wpn_holder.get(), 0.2, TweenVars().scale(0.75).ease(platform::Power0::easeOut));
    root.playSound("rifleShotSound6");
}

void store_celebration_rifle::goldTweenComplete() {
    MainTimeline::root().setCrashTags("popup: bought_package1 - goldTweenComplete");
    goldTween = tween(ic_goldBars.get(), 0.2, TweenVars().scale(1).ease(platform::Power0::easeOut));
}

void store_celebration_rifle::cleanIt() {
    wireClose(btn.get(), false);
    // Matters when the popup closes before the app was active, as tweenSequence() has not stopped
    // the poll by then.
    stopPoll();
    kill(titleTxtTween);
    kill(wpn_holderTween);
    kill(spinShineTween);
    kill(goldTween);
}

}  // namespace longshot
