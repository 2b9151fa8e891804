/*
 * Runs the landing page of a special offer, from waiting for the store product to starting the
 * purchase. frame1() picks the offer from the parent's frame label and polls check() until the
 * product is available; view() then shows the price and makes BUY work. From there buy() starts
 * the purchase, while close() leads to the question about declining. Both offers share this code
 * through second(), with separate product ids, prices and intervals, and each exit goes through
 * cleanUp().
 */
#include "store/store_offer_landing.h"

#include <algorithm>

#include "core/MainTimeline.h"
#include "platform/events/MouseEvent.h"
#include "platform/time/TimerFunctions.h"
#include "platform/value/ValueArray.h"
#include "popups/genericPopupContent_6.h"
#include "shell/hub/btn_specialOffer_128.h"

namespace longshot {

using platform::Event;
using platform::MouseEvent;

namespace {

// Ten checks a second, so the price appears soon after the product becomes available.
constexpr double kOfferCheckMs = 100;

}  // namespace

store_offer_landing::store_offer_landing() { addFrameScript(0, &store_offer_landing::frame1); }

// The intervals call into this object and must end with it.
store_offer_landing::~store_offer_landing() {
    platform::clearInterval(specialOfferRefresher);
    platform::clearInterval(specialOfferRefresher2);
}

// Needs offer_ to be set; before frame1() it names offer 1.
std::string store_offer_landing::tag(const std::string& method) const {
    return (second() ? "popup: specialOffer2 - " : "popup: specialOffer - ") + method;
}

void store_offer_landing::frame1() {
    stop();
    auto* content = dynamic_cast<genericPopupContent_6*>(parent());
    // Without a popup content as parent there is no label to tell the offers apart, so nothing is
    // wired.
    if (!content) return;
    MainTimeline& root = MainTimeline::root();
    // Only the exact label "specialOffer2" selects offer 2; a missing label counts as offer 1. The
    // lines below all depend on this choice.
    offer_ = content->currentFrameLabel().value_or("") == "specialOffer2" ? 2 : 1;
    if (second()) {
        // Clears an interval left from an earlier run of this frame before its id is overwritten.
        platform::clearInterval(specialOfferRefresher2);
        specialOfferRefresher2 =
            platform::setInterval(this, &store_offer_landing::iAP_specialOffer_checker2, kOfferCheckMs);
        if (no_btn) no_btn->addEventListener(MouseEvent::CLICK, this, &store_offer_landing::closeOffer2);
        // Heard by this page itself: it leaves the stage with the content and
        // also when the content moves on to another kind.
        addEventListener(Event::REMOVED_FROM_STAGE, this, &store_offer_landing::cleanUpOnRemoved2);
    } else {
        platform::clearInterval(specialOfferRefresher);
        specialOfferRefresher =
            platform::setInterval(this, &store_offer_landing::iAP_specialOffer_checker, kOfferCheckMs);
        if (no_btn) no_btn->addEventListener(MouseEvent::CLICK, this, &store_offer_landing::closeOffer);
        addEventListener(Event::REMOVED_FROM_STAGE, this, &store_offer_landing::cleanUpOnRemoved);
    }
    // Set before the first check, so the content can unwire the page from the moment it is shown.
    content->cleanUpPopup = [this] { cleanUp(); };
    // Offer 1 starts when its landing first shows; the hub starts offer 2 itself.
    if (!second() && root.specialOfferCurrentTime <= 0) {
        // The popup value serves as the starting time only when the clock is at 0 or below. Coming
        // back from the decline question with time left therefore does not restart the offer.
        root.specialOfferCurrentTime = root.genericPopupValue;
        if (auto* button = dynamic_cast<btn_specialOffer_128*>(root.specialOffer_btn.get())) button->refreshButton();
    }
    if (no_btn) no_btn->gotoAndStop("grey");
    if (wpn_holder) wpn_holder->gotoAndStop(second() ? "The Badass" : "The Hülk");
    // An available product shows at once, without the 100 ms wait. The interval must exist by now,
    // because a successful check() clears it.
    second() ? iAP_specialOffer_checker2() : iAP_specialOffer_checker();
}

// One step of the poll. When the product is there it fills the page, hides the loading picture and
// cover, and stops the poll; until then it greys BUY and lets the next call try again.
void store_offer_landing::check() {
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags(tag(second() ? "iAP_specialOffer_checker2" : "iAP_specialOffer_checker"));
    const Value& offer = second() ? root.iAPSpecial2 : root.iAPSpecial1;
    if (root.checkIfproductIsAvailable(offer.get("id").toString())) {
        second() ? viewiAPProducts2() : viewiAPProducts();
        if (loading_mc) loading_mc->setVisible(false);
        if (cover) cover->setVisible(false);
        unsigned& refresher = second() ? specialOfferRefresher2 : specialOfferRefresher;
        platform::clearInterval(refresher);
        // A zero id marks the poll as ended, so cleanUp() does not act on the old one.
        refresher = 0;
    } else if (buy_btn) {
        buy_btn->gotoAndStop("grey");
    }
}

// Copies the product's id and price text out of the store's list. The id is kept because buy()
// needs it after the tap.
void store_offer_landing::view() {
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags(tag(second() ? "viewiAPProducts2" : "viewiAPProducts"));
    const Value& offer = second() ? root.iAPSpecial2 : root.iAPSpecial1;
    const int index = std::max(root.findObjectIndex(root.iAPArray, offer.get("id").toString()), 0);
    const Value entry = root.iAPArray.at(static_cast<std::size_t>(index));
    // References to the current offer's own fields, so the assignments below write to the members
    // and not to local copies.
    std::string& id = second() ? productID_spec2 : productID;
    std::string& text = second() ? price_spec2 : price;
    id = entry.get("id").toString();
    text = entry.get("priceString").toString();
    if (price_txt) price_txt->setText(text);
    if (price_txt2) price_txt2->setText(text);
    if (!buy_btn) return;
    // A product that arrived after failed checks makes BUY usable again.
    buy_btn->gotoAndStop(1);
    // The click handler is added only here, so BUY does nothing until the product has been found;
    // the grey frame is just its look.
    if (second()) buy_btn->addEventListener(MouseEvent::CLICK, this, &store_offer_landing::buySpecialOffer2);
    else buy_btn->addEventListener(MouseEvent::CLICK, this, &store_offer_landing::buySpecialOffer);
}

// Shows the page as busy, unwires it and only then starts the purchase. With the handler gone, a
// second tap on BUY cannot start another one.
void store_offer_landing::buy() {
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags(tag(second() ? "buySpecialOffer2" : "buySpecialOffer"));
    root.playSound("generalButtonTap");
    if (cover) cover->setVisible(true);
    if (buy_btn) buy_btn->gotoAndStop("grey");
    if (loading_mc) loading_mc->setVisible(true);
    // Through the content, so the popup queue knows this kind is done: what
    // the purchase opens next (a celebration, a failure) replaces it at once.
    if (auto* content = dynamic_cast<genericPopupContent_6*>(parent())) content->cleanUpPopup();
    else cleanUp();
    // The id can still be read here because cleanUp() touches listeners and intervals but not the
    // product fields.
    root.buy_iAP(second() ? productID_spec2 : productID);
}

// Leaving does not end the offer: the decline question opens next. Offer 1 takes its remaining
// time along, offer 2 passes 0.
void store_offer_landing::close() {
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags(tag(second() ? "closeOffer2" : "closeOffer"));
    cleanUp();
    root.playSound("generalBackButton");
    if (second()) root.genericPopup("confirm_declineoffer2", 0);
    else root.genericPopup("confirm_declineoffer", root.specialOfferCurrentTime);
}

// Runs on every way out (buy, close, the holder's close, removal); a later run changes nothing.
void store_offer_landing::cleanUp() {
    MainTimeline::root().setCrashTags(tag(second() ? "cleanUpSpecialLanding_exc2" : "cleanUpSpecialLanding_exc"));
    // Both offers' handlers are removed without asking which was added, which keeps this
    // independent of offer_.
    if (no_btn) {
        no_btn->removeEventListener(MouseEvent::CLICK, this, &store_offer_landing::closeOffer);
        no_btn->removeEventListener(MouseEvent::CLICK, this, &store_offer_landing::closeOffer2);
    }
    if (buy_btn) {
        buy_btn->removeEventListener(MouseEvent::CLICK, this, &store_offer_landing::buySpecialOffer);
        buy_btn->removeEventListener(MouseEvent::CLICK, this, &store_offer_landing::buySpecialOffer2);
    }
    // After buy or close the removal listener is gone too, so the page's later removal from the
    // stage does not run the cleanup again.
    removeEventListener(Event::REMOVED_FROM_STAGE, this, &store_offer_landing::cleanUpOnRemoved);
    removeEventListener(Event::REMOVED_FROM_STAGE, this, &store_offer_landing::cleanUpOnRemoved2);
    platform::clearInterval(specialOfferRefresher);
    platform::clearInterval(specialOfferRefresher2);
    specialOfferRefresher = 0;
    specialOfferRefresher2 = 0;
}

// Thin entry points for each offer, so intervals and listeners can be registered and removed
// separately; the shared methods find the offer through second().
void store_offer_landing::iAP_specialOffer_checker() { check(); }
void store_offer_landing::iAP_specialOffer_checker2() { check(); }
void store_offer_landing::viewiAPProducts() { view(); }
void store_offer_landing::viewiAPProducts2() { view(); }
void store_offer_landing::buySpecialOffer(Event&) { buy(); }
void store_offer_landing::buySpecialOffer2(Event&) { buy(); }
void store_offer_landing::closeOffer(Event&) { close(); }
void store_offer_landing::closeOffer2(Event&) { close(); }
void store_offer_landing::cleanUpSpecialLanding_exc() { cleanUp(); }
void store_offer_landing::cleanUpSpecialLanding_exc2() { cleanUp(); }

// Covers the case where the page leaves the stage without a tap on BUY or the close button, such
// as the content moving to another kind.
void store_offer_landing::cleanUpOnRemoved(Event&) {
    MainTimeline::root().setCrashTags(tag("cleanUpOnRemoved"));
    cleanUp();
}

void store_offer_landing::cleanUpOnRemoved2(Event&) {
    MainTimeline::root().setCrashTags(tag("cleanUpOnRemoved2"));
    cleanUp();
}

}  // namespace longshot
