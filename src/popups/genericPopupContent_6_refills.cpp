// The refill kinds: energy by a rewarded video or by gold, and the three
// mission power-ups by gold.
#include <algorithm>
#include <functional>
#include <string>

#include "classes/IronSourceHandler.h"
#include "core/MainTimeline.h"
#include "platform/events/MouseEvent.h"
#include "platform/value/NumberFormat.h"
#include "popups/PopupQueue.h"
#include "popups/genericPopupContent_6.h"
#include "popups/genericPopupHolder_4.h"

namespace longshot {

using platform::MouseEvent;

namespace popup_refills {

// A power-up refill's kind and its fields.
struct PowerUpRefill {
    const char* kind;
    // Pointers to members, applied to the root with .*, let one frame and one buy routine serve
    // the three power-ups.
    int MainTimeline::*stock;
    // A refill sets the stock to this value, however much was left.
    int MainTimeline::*cap;
    int MainTimeline::*price;
};

// Each kind must start with "refillPowerUp_", since buyPowerup cuts that prefix off to get the
// power-up's name.
const PowerUpRefill kPowerUpRefills[] = {
    {"refillPowerUp_breath", &MainTimeline::breath_ammo, &MainTimeline::breath_ammo_max,
     &MainTimeline::powerup_breath_price},
    {"refillPowerUp_spotter", &MainTimeline::spotter_ammo, &MainTimeline::spotter_ammo_max,
     &MainTimeline::powerup_spotter_price},
    {"refillPowerUp_power", &MainTimeline::power_ammo, &MainTimeline::power_ammo_max,
     &MainTimeline::powerup_power_price},
};

// Looks a kind up by its full text. The result points into the constant table, so it stays valid
// when a callback keeps it; an unknown kind gives null, which both callers check before use.
const PowerUpRefill* powerUpRefill(const std::string& kind) {
    for (const PowerUpRefill& refill : kPowerUpRefills)
        if (kind == refill.kind) return &refill;
    return nullptr;
}

// Energy is held as a Value, so it is turned into a number before amounts are compared.
double energyOf(const Value& v) { return v.toNumber(); }

}  // namespace popup_refills

// ---- "refillEnergy" -----------------------------------------------------------

void genericPopupContent_6::frameRefillEnergy() {
    stop();
    MainTimeline& root = MainTimeline::root();
    refillLocationID = root.genericPopupValue;
    // Stands for a popup value other than 0, 1 or 2, for which the tracking handler leaves the
    // text as it is.
    refillLocationString = "unidentified";
    GARefillEnergyTrackingHandler();
    // Asked once, when the offer appears. The button does not follow later changes, which is why
    // watchVideo asks again on the click.
    const bool ready = root.ironSource && root.ironSource->isRewardedVideoAvailable();
    if (ready) {
        watchAd_btn->addEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::watchVideo);
    } else {
        // Without a ready video the button is greyed and gets no click listener, so pressing it
        // does not reach watchVideo.
        watchAd_btn->gotoAndStop("grey");
        videoAdbtn_txt->setText("UNAVAILABLE");
    }
    buy_btn->addEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::buyEnergyAttempt);
    price_txt->setText(std::to_string(root.energyRefillPrice));
    price_txt->mouseEnabled = false;
    videoAdbtn_txt->mouseEnabled = false;
    cleanUpPopup = [this] {
        MainTimeline::root().setCrashTags("popup: refillEnergy - cleanUpPopup");
        if (buy_btn) buy_btn->removeEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::buyEnergyAttempt);
        if (watchAd_btn) watchAd_btn->removeEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::watchVideo);
    };
}

// Sends nothing itself. It turns the popup's value into the location text, for example 1 into
// "mission_start", which later goes out with the gold purchase or the reward message.
void genericPopupContent_6::GARefillEnergyTrackingHandler() {
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags("popup: refillEnergy - GARefillEnergyTrackingHandler");
    refillLocationID = root.genericPopupValue;
    if (refillLocationID == 0) refillLocationString = "player_bar";
    else if (refillLocationID == 1) refillLocationString = "mission_start";
    else if (refillLocationID == 2) refillLocationString = "mission_retry";
}

void genericPopupContent_6::watchVideo(platform::Event&) {
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags("popup: refillEnergy - watchVideo");
    root.playSound("generalButtonTap");
    // Checked before the video starts, so that nobody watches one for energy that the cap would
    // discard.
    if (popup_refills::energyOf(root.energy) >= popup_refills::energyOf(root.energyMax)) {
        cleanUpPopup();
        root.genericPopup("alreadyFullEnergy", 0);
        return;
    }
    // The video may have gone since the offer was drawn. The popup then stays open with its
    // listeners, so the player can still pay with gold.
    if (!root.ironSource || !root.ironSource->isRewardedVideoAvailable()) {
        root.log("refillEnergy: no video ready");
        return;
    }
    // This video's reward or close is the only one the refill listens to.
    root.ironSource->addEventListener(IronSourceHandler::VIDEO_AD_REWARDED, &root,
                                      &MainTimeline::rewardedVideoFinished_refillEnergy);
    // Both handlers belong to the root and not to this popup, so they do not rely on the offer
    // still being shown when the video ends.
    root.ironSource->addEventListener(IronSourceHandler::VIDEO_AD_CLOSED, &root,
                                      &MainTimeline::rewardedVideoClosed_refillEnergy);
    root.ironSource->showRewardedVideo();
    root.stopAllSounds();
}

// Runs for a close and also as the first step of the reward. Both listeners are taken off
// together, so the next video starts with one fresh pair and a reward is not counted twice.
void MainTimeline::rewardedVideoClosed_refillEnergy(platform::Event&) {
    ironSource->removeEventListener(IronSourceHandler::VIDEO_AD_REWARDED, this,
                                    &MainTimeline::rewardedVideoFinished_refillEnergy);
    ironSource->removeEventListener(IronSourceHandler::VIDEO_AD_CLOSED, this,
                                    &MainTimeline::rewardedVideoClosed_refillEnergy);
}

void MainTimeline::rewardedVideoFinished_refillEnergy(platform::Event& event) {
    rewardedVideoClosed_refillEnergy(event);
    firebase_customEvent("rewardedVideoFinished_refillEnergy");
    // Adds one but stops at the maximum: 4 of 5 becomes 5, and 5 of 5 stays 5.
    energy = std::min(energy.toNumber() + 1, energyMax.toNumber());
    // Saved right after the change, before any popup work, so the stored game already holds the
    // reward.
    saveGame();
    updatePlayerBar();
    // The notice follows the offer when the offer is still shown.
    const auto& shown = PopupQueue::current().shown();
    // The clean-up belongs to whichever kind is shown, so it runs here only if that is still the
    // refill offer. The reward message is asked for either way.
    if (shown && shown->kind == "refillEnergy" && genericPopup1 && genericPopup1->genericPopupContent)
        genericPopup1->genericPopupContent->cleanUpPopup();
    genericPopup("energyRecieved", 0);
}

// Spends nothing: it takes the offer's listeners off and asks for the confirmation popup, where
// buyEnergy does the paying.
void genericPopupContent_6::buyEnergyAttempt(platform::Event&) {
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags("popup: refillEnergy - buyEnergyAttempt");
    cleanUpPopup();
    root.playSound("generalButtonTap");
    root.genericPopup("confirmEnergyBuy", 0);
}

// ---- gold confirmations: "confirmEnergyBuy" and the power-ups ----------------

void genericPopupContent_6::frameConfirmEnergyBuy() {
    stop();
    MainTimeline& root = MainTimeline::root();
    no_btn->gotoAndStop("grey");
    price_txt->setText(std::to_string(root.energyRefillPrice));
    price_txt->mouseEnabled = false;
    buy_btn->addEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::buyEnergy);
    no_btn->addEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::closeByHolder);
    cleanUpPopup = [this] {
        MainTimeline::root().setCrashTags("popup: confirmEnergyBuy - cleanUpPopup");
        if (buy_btn) buy_btn->removeEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::buyEnergy);
        if (no_btn) no_btn->removeEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::closeByHolder);
    };
}

// Passes the click on to the holder, which does the closing. Shared by the refusing buttons and
// the plain OK button; without a holder the click does nothing.
void genericPopupContent_6::closeByHolder(platform::Event& event) {
    if (auto* h = holder()) h->closeThisWindow(event);
}

void genericPopupContent_6::buyEnergy(platform::Event&) {
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags("popup: confirmEnergyBuy - buyEnergy");
    // Full energy is caught before any gold is taken, and the player is told so instead.
    if (popup_refills::energyOf(root.energy) == popup_refills::energyOf(root.energyMax)) {
        cleanUpPopup();
        root.genericPopup("alreadyFullEnergy", 0);
        root.playSound("generalButtonTap");
        return;
    }
    // The grant runs inside this call or not at all, so holding the root by reference is sound.
    // The tracking event therefore goes out only for a purchase that was paid.
    payGoldThenClose(root.energyRefillPrice, [this, &root] {
        root.GATracking_event("energy", "purchase_with_gold", refillLocationString.value_or("null"));
        root.energy = root.energyMax;
    });
}

// Shared by the energy and power-up purchases. With a price of 50, having 50 gold is enough and
// leaves 0; with 49 the grant is not run, nothing is deducted, and another popup is asked for.
void genericPopupContent_6::payGoldThenClose(int price, const std::function<void()>& grant) {
    MainTimeline& root = MainTimeline::root();
    if (root.gold >= price) {
        grant();
        root.gold -= price;
        root.updatePlayerBar();
        // Saved only after both the grant and the deduction, so the stored game holds the two
        // together.
        root.saveGame();
        root.playSound("purchaseUpgradeSound");
        cleanUpPopup();
        if (auto* h = holder()) h->gotoAndStop(1);
        return;
    }
    root.playSound("generalButtonTap");
    cleanUpPopup();
    // The offer's listeners are already off here. The flag decides between the plain
    // not-enough-gold message and the purchase-failed one.
    root.genericPopup(root.iAPon ? "noGoldMessage" : "iAPfail", 0);
}

void genericPopupContent_6::frameRefillPowerUp() {
    stop();
    const std::string kind = kindShown();
    const popup_refills::PowerUpRefill* refill = popup_refills::powerUpRefill(kind);
    // For a kind outside the table the frame stops with no listeners added and the previous
    // clean-up left in place.
    if (!refill) return;
    no_btn->gotoAndStop("grey");
    price_txt->setText(std::to_string(MainTimeline::root().*(refill->price)));
    price_txt->mouseEnabled = false;
    buy_btn->addEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::buyPowerup);
    no_btn->addEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::closeByHolder);
    // The kind is kept by value, so the breadcrumb names the popup this frame was set up for even
    // if another kind is shown by then.
    cleanUpPopup = [this, kind] {
        MainTimeline::root().setCrashTags("popup: " + kind + " - cleanUpPopup");
        if (buy_btn) buy_btn->removeEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::buyPowerup);
        if (no_btn) no_btn->removeEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::closeByHolder);
    };
}

void genericPopupContent_6::buyPowerup(platform::Event&) {
    MainTimeline& root = MainTimeline::root();
    // Read again on the click, since the frame's own lookup was local to it.
    const std::string kind = kindShown();
    const popup_refills::PowerUpRefill* refill = popup_refills::powerUpRefill(kind);
    if (!refill) return;
    // Drops the 14 characters of the prefix, so "refillPowerUp_breath" gives "breath". The name is
    // used only for the breadcrumb.
    const std::string power = kind.substr(std::string("refillPowerUp_").size());
    root.setCrashTags("popup: " + kind + " - buyPowerup_" + power);
    payGoldThenClose(root.*(refill->price), [&root, refill] {
        // Fills up to the cap for one fixed price: a stock of 0 and a stock of 2 both end at the
        // cap.
        root.*(refill->stock) = root.*(refill->cap);
        // The power-up buttons exist only in a running mission.
        if (root.missionLive) root.powerup_ui_update();
    });
}

// Shown when watchVideo or buyEnergy finds the energy already full. Its OK button closes through
// the holder.
void genericPopupContent_6::frameAlreadyFullEnergy() {
    stop();
    confirm_btn->addEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::closeByHolder);
    cleanUpPopup = [this] {
        MainTimeline::root().setCrashTags("popup: alreadyFullEnergy - cleanUpPopup");
        if (confirm_btn)
            confirm_btn->removeEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::closeByHolder);
    };
}

}  // namespace longshot
