// The message and shortfall kinds: the two not-enough-gold messages and the
// offer to buy missing bucks with gold, which finishes the rifle shop's
// purchase that ran short.
#include <cmath>
#include <string>

#include "core/MainTimeline.h"
#include "platform/display/TextFormat.h"
#include "platform/events/MouseEvent.h"
#include "platform/value/NumberFormat.h"
#include "popups/genericPopupContent_6.h"
#include "popups/genericPopupHolder_4.h"
#include "weapons/popup_confirmation_196.h"
#include "weapons/screen_weapons_193.h"

namespace longshot {

using platform::MouseEvent;

// A message whose OK button closes the popup; its clean-up leaves a
// breadcrumb and a log line.
void genericPopupContent_6::frameMessage(const std::string& crumb, const std::string& logLine) {
    stop();
    confirm_btn->addEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::closeAction);
    // Crumb and log line are captured by value: the callers pass temporaries that are gone long
    // before the clean-up runs.
    cleanUpPopup = [this, crumb, logLine] {
        MainTimeline& root = MainTimeline::root();
        root.setCrashTags(crumb);
        if (confirm_btn)
            confirm_btn->removeEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::closeAction);
        // An empty log line means that only the breadcrumb is left, as for the no-energy and
        // purchase-failed kinds.
        if (!logLine.empty()) root.log(logLine);
    };
}

// Logs the same line as frameNoGold, but its OK button only closes the popup instead of opening
// the shop.
void genericPopupContent_6::frameNoGoldMessage() {
    frameMessage("popup: cleanUpPopup", "Cleaned up popup: NOT ENOUGH GOLD");
}

void genericPopupContent_6::frameEnergyRecieved() {
    frameMessage("cleanUpPopup", "Cleaned up popup: recieved 1 energy");
    // The event goes out when the message is shown, not when it is closed. The location is the one
    // frameRefillEnergy stored in this object; with none stored, the text "null" is sent.
    MainTimeline::root().GATracking_event("energy", "energy_refill_ad", refillLocationString.value_or("null"));
}

void genericPopupContent_6::frameNoEnergy() { frameMessage("popup: noEnergy - cleanUpPopup", ""); }

void genericPopupContent_6::frameIAPfail() { frameMessage("cleanUpPopup: purchase failed", ""); }

// A save that could not be written: the reason, given as the popup's text,
// under the message.
void genericPopupContent_6::frameSaveFailed() {
    frameMessage("popup: saveFailed - cleanUpPopup", "Cleaned up popup: PROGRESS NOT SAVED");
    const genericPopupHolder_4* h = holder();
    // With a reason such as "disk full" the text reads "Reason: disk full". Without a holder or a
    // reason the field is emptied, so no earlier text stays under the message.
    if (txt) txt->setText(h && !h->string2.empty() ? "Reason: " + h->string2 : std::string());
}

void genericPopupContent_6::frameIAPCancelled() { frameMessage("cleanUpPopup: purchase cancelled", ""); }

void genericPopupContent_6::frameNoEnergyMessage() {
    frameMessage("popup: noEnergyMessage - cleanUpPopup", "Cleaned up popup: NOT ENOUGH ENERGY");
}

// Can't use frameMessage, because OK leads to enterShop here and the clean-up has to remove the
// same handler that was added.
void genericPopupContent_6::frameNoGold() {
    stop();
    confirm_btn->addEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::enterShop);
    cleanUpPopup = [this] {
        MainTimeline& root = MainTimeline::root();
        root.setCrashTags("cleanUpPopup: enterShop");
        if (confirm_btn) confirm_btn->removeEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::enterShop);
        root.log("Cleaned up popup: NOT ENOUGH GOLD");
    };
}

void genericPopupContent_6::enterShop(platform::Event&) {
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags("popup: enterShop");
    root.enteriAPShopFunc();
    cleanUpPopup();
    // Frame 1 is the holder's closed state, so this closes the popup after its listener is gone.
    if (auto* h = holder()) h->gotoAndStop(1);
}

void genericPopupContent_6::frameNoBucks() {
    stop();
    MainTimeline& root = MainTimeline::root();
    firstText = "Buy the missing ";
    // The shop's price arrives as the popup's value. With a price of 1500 and 1200 bucks in hand,
    // 300 are missing. buyWithGold reads this field again on the click.
    missingBucks = double(root.genericPopupValue) - double(root.money);
    secondText = " Bucks?";
    const std::string amount = platform::NumberFormat::toString(missingBucks);
    txt->setText(*firstText + amount + *secondText);
    platform::TextFormat format1;
    format1.color = 0xFF9900;
    // Colours the amount alone. For 300 the range starts at 16, the length of the first part, and
    // ends at 19, which is the full length of 26 less the 7 characters of " Bucks?".
    txt->setTextFormat(format1, int(firstText->size()), txt->length() - int(secondText->size()));
    // Rounded up so that the gold always covers the gap: at 100 bucks per gold, 300 missing cost 3
    // gold and 310 cost 4.
    goldPrice = std::ceil(missingBucks / root.bucksPerGoldRate);
    price_txt->setText(platform::NumberFormat::toString(goldPrice));
    // Keeps the price text from taking mouse clicks itself.
    price_txt->mouseEnabled = false;
    confirm_btn->addEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::buyWithGold);
    cleanUpPopup = [this] {
        MainTimeline& main = MainTimeline::root();
        main.setCrashTags("cleanUpPopup: buyWithGold");
        if (confirm_btn) confirm_btn->removeEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::buyWithGold);
        // However the offer ends, the purchase it was handed is over.
        main.shortfallPurchase.reset();
    };
}

void genericPopupContent_6::buyWithGold(platform::Event&) {
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags("popup: buyWithGold");
    root.playSound("generalButtonTap");
    screen_weapons_193* shop = root.weaponsScreen();
    // Stays null when there is no weapons screen, which the next check treats like a missing
    // purchase.
    popup_confirmation_196* box = shop ? shop->popup_confirm.get() : nullptr;
    if (!root.shortfallPurchase || !box || !(missingBucks > 0)) {
        // Only a purchase the shop handed over is finished here.
        root.log("noBucks: no purchase waits for the missing bucks");
        if (auto* h = holder()) h->closeThisWindowFunction();
        return;
    }
    if (root.gold < goldPrice) {
        // The clean-up also drops the waiting purchase, so running short of gold ends it; the
        // player has to start again from the shop.
        cleanUpPopup();
        root.genericPopup(root.iAPon ? "noGold" : "iAPfail", 0);
        return;
    }
    // A copy, so that the purchase in use does not depend on the stored one, which the clean-up
    // resets.
    const PendingPurchase purchase = *root.shortfallPurchase;
    // The price is already whole after the rounding up, so the cast drops nothing.
    const int price = static_cast<int>(goldPrice);
    // The missing amount was the price less the bucks in hand, so those bucks are all used up and
    // the gold pays for the rest.
    root.money = 0;
    root.gold -= price;
    root.playSound("purchaseUpgradeSound");
    box->finishPurchase(purchase, false, price);
    root.updatePlayerBar();
    cleanUpPopup();
    if (auto* h = holder()) h->gotoAndStop(1);
}

}  // namespace longshot
