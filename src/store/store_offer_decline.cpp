/*
 * Asks whether the player really wants to leave a special offer, while the offer's time runs on
 * screen. One class serves both offers: frame1() reads the parent's frame label into offer_, and
 * second() then picks the handlers, the interval and the root fields. The paired public methods
 * all forward to shared ones: countdown(), leave(), back() and cleanUp(). The remaining time
 * belongs to MainTimeline and is only read here.
 */
#include "store/store_offer_decline.h"

#include "core/MainTimeline.h"
#include "platform/events/MouseEvent.h"
#include "platform/time/TimerFunctions.h"
#include "popups/genericPopupContent_6.h"
#include "popups/genericPopupHolder_4.h"
#include "shell/hub/btn_specialOffer_128.h"

namespace longshot {

using platform::Event;
using platform::MouseEvent;

namespace {

constexpr double kOfferCountdownMs = 1000;

}  // namespace

// Frame scripts count from 0, so this one runs on the clip's first frame.
store_offer_decline::store_offer_decline() { addFrameScript(0, &store_offer_decline::frame1); }

// The intervals call into this object, so none may outlive it.
store_offer_decline::~store_offer_decline() {
    platform::clearInterval(specialOfferTimeShower);
    platform::clearInterval(specialOffer2TimeShower);
}

// Puts the offer's number into the crash tag; the result is right only once frame1() has set
// offer_.
std::string store_offer_decline::tag(const std::string& method) const {
    return (second() ? "popup: declineOffer2 - " : "popup: declineOffer1 - ") + method;
}

void store_offer_decline::frame1() {
    stop();
    auto* content = dynamic_cast<genericPopupContent_6*>(parent());
    // Under another kind of parent the page stays unwired: no handlers and no interval.
    if (!content) return;
    // Only the exact label "confirm_declineoffer2" selects offer 2; another label, or none, means
    // offer 1. This must come first, since all that follows asks second().
    offer_ = content->currentFrameLabel().value_or("") == "confirm_declineoffer2" ? 2 : 1;
    if (second()) {
        // If this frame script runs again, the old interval has to go before its id is
        // overwritten, or nothing could stop it afterwards.
        platform::clearInterval(specialOffer2TimeShower);
        specialOffer2TimeShower = platform::setInterval(this, &store_offer_decline::updateUIInf2, kOfferCountdownMs);
        if (yes_btn) yes_btn->addEventListener(MouseEvent::CLICK, this, &store_offer_decline::exitOffer2);
        if (no_btn) no_btn->addEventListener(MouseEvent::CLICK, this, &store_offer_decline::goBackToOffer2);
        addEventListener(Event::REMOVED_FROM_STAGE, this, &store_offer_decline::cleanUpSpecialOffer2);
    } else {
        platform::clearInterval(specialOfferTimeShower);
        specialOfferTimeShower = platform::setInterval(this, &store_offer_decline::updateUIInf, kOfferCountdownMs);
        if (yes_btn) yes_btn->addEventListener(MouseEvent::CLICK, this, &store_offer_decline::exitOffer);
        if (no_btn) no_btn->addEventListener(MouseEvent::CLICK, this, &store_offer_decline::goBackToOffer);
        addEventListener(Event::REMOVED_FROM_STAGE, this, &store_offer_decline::cleanUpSpecialOffer);
    }
    // Gives the popup content a way to unwire this page without knowing its type.
    content->cleanUpPopup = [this] {
        MainTimeline::root().setCrashTags(tag("cleanUpPopup"));
        cleanUp();
    };
    if (yes_btn) yes_btn->gotoAndStop(1);
    if (no_btn) no_btn->gotoAndStop("grey");
    // Fills in the time at once instead of after the first second. It comes after the interval is
    // set, because countdown() clears that interval if the offer has already ended.
    second() ? updateUIInf2() : updateUIInf();
}

void store_offer_decline::countdown() {
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags(tag(second() ? "updateUIInf2" : "updateUIInf"));
    const std::string text =
        second() ? btn_specialOffer_128::countdownText(root.specialOffer2_hoursLeft, root.specialOffer2_minLeft,
                                                       root.specialOffer2_secondsLeft)
                 : btn_specialOffer_128::countdownText(root.specialOffer_hoursLeft, root.specialOffer_minLeft,
                                                       root.specialOffer_secondsLeft);
    if (time_txt) time_txt->setText(text);
    // While time is left the interval keeps running. At 0 or below, the text is fixed at "0m 0s"
    // whatever the hour, minute and second fields hold, and the interval stops itself.
    if ((second() ? root.specialOffer2CurrentTime : root.specialOfferCurrentTime) > 0) return;
    if (time_txt) time_txt->setText("0m 0s");
    unsigned& shower = second() ? specialOffer2TimeShower : specialOfferTimeShower;
    platform::clearInterval(shower);
    shower = 0;
}

// The offer runs on: its button stays until the clock ends it.
void store_offer_decline::leave() {
    // Does no unwiring of its own; cleanUp() is reached through the content's cleanUpPopup or the
    // removal listener. Without a content or holder the tap does nothing.
    MainTimeline::root().setCrashTags(tag(second() ? "exitOffer2" : "exitOffer"));
    auto* content = dynamic_cast<genericPopupContent_6*>(parent());
    if (auto* holder = content ? content->holder() : nullptr) holder->closeThisWindowFunction();
}

// Unwires first, so this page's handlers are gone before the offer opens again. Offer 1 passes its
// remaining time along; offer 2 passes 0, as its landing page does not read the popup value.
void store_offer_decline::back() {
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags(tag(second() ? "goBackToOffer2" : "goBackToOffer"));
    cleanUp();
    root.playSound("generalButtonTap");
    if (second()) root.genericPopup("specialOffer2", 0);
    else root.genericPopup("specialOffer", root.specialOfferCurrentTime);
}

// Removes the handlers of both offers whichever is shown, so it does not depend on offer_ beyond
// the tag. Several ways out lead here, and a repeated run finds nothing left to remove.
void store_offer_decline::cleanUp() {
    MainTimeline::root().setCrashTags(tag(second() ? "cleanUpSpecialOffer_exc2" : "cleanUpSpecialOffer_exc"));
    if (yes_btn) {
        yes_btn->removeEventListener(MouseEvent::CLICK, this, &store_offer_decline::exitOffer);
        yes_btn->removeEventListener(MouseEvent::CLICK, this, &store_offer_decline::exitOffer2);
    }
    if (no_btn) {
        no_btn->removeEventListener(MouseEvent::CLICK, this, &store_offer_decline::goBackToOffer);
        no_btn->removeEventListener(MouseEvent::CLICK, this, &store_offer_decline::goBackToOffer2);
    }
    removeEventListener(Event::REMOVED_FROM_STAGE, this, &store_offer_decline::cleanUpSpecialOffer);
    removeEventListener(Event::REMOVED_FROM_STAGE, this, &store_offer_decline::cleanUpSpecialOffer2);
    platform::clearInterval(specialOfferTimeShower);
    platform::clearInterval(specialOffer2TimeShower);
    // Zeroed so that no stale id is cleared later, for example by the destructor.
    specialOfferTimeShower = 0;
    specialOffer2TimeShower = 0;
}

// Each offer registers its own member functions, and a listener is removed by the same function it
// was added with, so cleanUp() has to name both sets.
void store_offer_decline::updateUIInf() { countdown(); }
void store_offer_decline::updateUIInf2() { countdown(); }
void store_offer_decline::exitOffer(Event&) { leave(); }
void store_offer_decline::exitOffer2(Event&) { leave(); }
void store_offer_decline::goBackToOffer(Event&) { back(); }
void store_offer_decline::goBackToOffer2(Event&) { back(); }
void store_offer_decline::cleanUpSpecialOffer_exc() { cleanUp(); }
void store_offer_decline::cleanUpSpecialOffer_exc2() { cleanUp(); }
void store_offer_decline::cleanUpSpecialOffer(Event&) { cleanUp(); }
void store_offer_decline::cleanUpSpecialOffer2(Event&) { cleanUp(); }

}  // namespace longshot
