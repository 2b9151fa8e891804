/*
 * Gives a purchase celebration its life cycle inside a genericPopupContent_6. On its first frame
 * it lets the subclass's start fill it, then stores cleanIt as the content's clean-up callback.
 * The poll, tween and close-button helpers are there for the subclass to call; closing goes
 * through the content's holder rather than removing the clip here.
 */
#include "store/StoreCelebration.h"

#include "core/MainTimeline.h"
#include "platform/events/MouseEvent.h"
#include "platform/time/TimerFunctions.h"
#include "platform/tween/greensock/TweenMax.h"
#include "popups/genericPopupContent_6.h"
#include "popups/genericPopupHolder_4.h"

namespace longshot {

StoreCelebration::StoreCelebration() { addFrameScript(0, &StoreCelebration::frame1); }

StoreCelebration::~StoreCelebration() { platform::clearInterval(tweenInterval); }

void StoreCelebration::frame1() {
    stop();
    auto* content = dynamic_cast<genericPopupContent_6*>(parent());
    if (!content) return;
    start(*content);
    // The callback captures a bare this and does not keep the celebration alive. It is set after
    // start, so it replaces whatever start may have put there.
    content->cleanUpPopup = [this] { cleanIt(); };
}

std::string StoreCelebration::kind() const {
    auto* content = dynamic_cast<platform::MovieClip*>(parent());
    return content ? content->currentFrameLabel().value_or("") : "";
}

void StoreCelebration::startPoll(void (StoreCelebration::*tick)()) {
    // A second celebration in turn never leaves the first one's poll running.
    stopPoll();
    tweenInterval = platform::setInterval(this, tick, 100);
}

void StoreCelebration::stopPoll() {
    platform::clearInterval(tweenInterval);
    // Zero marks that no poll is running, so a later stopPoll or the destructor does not pass on
    // the id of an interval already cleared.
    tweenInterval = 0;
}

void StoreCelebration::closeCelebration(platform::Event&) {
    MainTimeline::root().setCrashTags(kind() == "bought_gold" ? "popup: bought_gold - closeGoldPurchaseCeleb"
                                                              : "popup: bought_package1 - closePurchaseCeleb");
    auto* content = dynamic_cast<genericPopupContent_6*>(parent());
    if (!content) return;
    if (auto* holder = content->holder()) holder->closeThisWindowFunction();
}

std::shared_ptr<platform::TweenMax> StoreCelebration::tween(platform::DisplayObject* target, double seconds,
                                                            platform::TweenVars vars) {
    if (!target) return nullptr;
    return platform::TweenMax::to(target, seconds, vars);
}

void StoreCelebration::wireClose(platform::DisplayObject* button, bool on) {
    if (!button) return;
    if (on) button->addEventListener(platform::MouseEvent::CLICK, this, &StoreCelebration::closeCelebration);
    else button->removeEventListener(platform::MouseEvent::CLICK, this, &StoreCelebration::closeCelebration);
}

void StoreCelebration::kill(std::shared_ptr<platform::TweenMax>& slot) {
    // The tween is killed before the slot is emptied, because dropping this handle alone need not
    // stop it.
    if (slot) slot->kill();
    slot.reset();
}

}  // namespace longshot
