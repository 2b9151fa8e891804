/*
 * Keeps one purchase from the opening of its frame until it is confirmed or closed, takes the
 * payment and runs the step that hands over the goods. Opening copies the shop's fields into
 * pending_, so later changes to those fields don't alter what is charged. A paid confirmation
 * passes through finishPurchase, which stores the success step in MainTimeline, and
 * purchaseSuccessFunctions, which takes it out, runs it, saves and refreshes the shop. Confirming
 * and closing both remove the box's listeners before going back to frame 1.
 */
#include "weapons/popup_confirmation_196.h"

#include "core/MainTimeline.h"
#include "platform/device/Trace.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"
#include "platform/tween/ease/BounceInOut.h"
#include "weapons/screen_weapons_193.h"

namespace longshot {

using platform::MouseEvent;

popup_confirmation_196::popup_confirmation_196() {
    addFrameScript(0, &popup_confirmation_196::frame1);
    // Frame script indices count from zero, so 1 to 5 are frames 2 to 6.
    for (int index = 1; index <= 5; ++index) addFrameScript(index, &popup_confirmation_196::purchaseFrame);
}

// Null when the parent is missing or of another type, so callers test the result.
screen_weapons_193* popup_confirmation_196::screen() const { return dynamic_cast<screen_weapons_193*>(parent()); }

void popup_confirmation_196::frame1() { stop(); }

void popup_confirmation_196::purchaseFrame() {
    stop();
    initializer();
    // The frame's label is the kind of purchase: "wpn" leads to the rifle step below, other labels
    // to the part step.
    const std::string kind = currentFrameLabel().value_or("");
    screen_weapons_193* shop = screen();
    if (!shop) return;
    pending_ = shop->pendingPurchase(kind);
    const PendingPurchase purchase = *pending_;
    // The step holds its own copy of the purchase and no pointer to this box or the shop. It looks
    // the shop up when it runs, and does nothing if the shop has gone by then.
    MainTimeline::root().purchaseSuccess = [purchase](bool paidInBucks, int price) {
        screen_weapons_193* s = MainTimeline::root().weaponsScreen();
        if (!s) return;
        if (purchase.kind == "wpn") s->completeRiflePurchase(purchase, paidInBucks, price);
        else s->completePartPurchase(purchase, paidInBucks, price);
    };
}

void popup_confirmation_196::initializer() {
    MainTimeline::root().setCrashTags("initializer");
    screen_weapons_193* shop = screen();
    if (!shop) return;
    popup->child<platform::TextField>("info_txt").setText("Purchase " + shop->infoText.value_or("null") + "?");
    popup->child<platform::TextField>("price_txt").setText(std::to_string(shop->itemPrice));
    popup->child<platform::MovieClip>("ic_currency").gotoAndStop(shop->currencyUsed.value_or("Bucks"));
    auto& confirm = popup->child<platform::MovieClip>("confirm_btn");
    auto& exit = popup->child<platform::MovieClip>("exit_btn");
    confirm.addEventListener(MouseEvent::CLICK, this, &popup_confirmation_196::attemptPurchase);
    exit.addEventListener(MouseEvent::CLICK, this, &popup_confirmation_196::exit_confirm);
    exit.gotoAndStop("grey");
    tween = platform::TweenMax::to(popup.get(), 0.3,
                                   platform::TweenVars().scaleX(1).scaleY(1).ease(platform::BounceInOut::ease));
}

// The price must be covered in full, and an exact balance is enough: 30 gold against a price of 30
// leaves 0. Payment comes before finishPurchase because that call saves the game, so the save
// follows both the charge and the handover.
void popup_confirmation_196::attemptPurchase(platform::Event&) {
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags("attemptPurchase");
    if (!pending_) return;
    // A local copy is needed because finishPurchase empties pending_ while the purchase is still
    // in use.
    const PendingPurchase purchase = *pending_;
    if (purchase.currencyUsed == "Gold") {
        if (root.gold >= purchase.itemPrice) {
            root.playSound("purchaseUpgradeSound");
            root.gold -= purchase.itemPrice;
            finishPurchase(purchase, false, purchase.itemPrice);
        } else {
            platform::trace("purchase fail");
            root.genericPopup("noGold", 0);
        }
    } else {
        if (root.money >= purchase.itemPrice) {
            root.playSound("purchaseUpgradeSound");
            root.money -= purchase.itemPrice;
            finishPurchase(purchase, true, purchase.itemPrice);
        } else {
            platform::trace("purchase fail");
            // Kept before the popup opens, so that the missing bucks can be topped up for this
            // same purchase.
            root.shortfallPurchase = purchase;
            root.genericPopup("noBucks", purchase.itemPrice);
        }
    }
    // With pending_ empty, a further confirm click returns early and cannot charge twice.
    pending_.reset();
    cleanUpConfirmBox();
    gotoAndStop(1);
}

void popup_confirmation_196::finishPurchase(const PendingPurchase& purchase, bool paidInBucks, int price) {
    // The step captures a copy because purchaseSuccessFunctions clears pending_ and
    // shortfallPurchase, either of which the argument may refer to.
    MainTimeline::root().purchaseSuccess = [purchase](bool bucks, int paid) {
        screen_weapons_193* s = MainTimeline::root().weaponsScreen();
        if (!s) return;
        if (purchase.kind == "wpn") s->completeRiflePurchase(purchase, bucks, paid);
        else s->completePartPurchase(purchase, bucks, paid);
    };
    purchaseSuccessFunctions(paidInBucks, price);
}

void popup_confirmation_196::purchaseSuccessFunctions(bool paidInBucks, int price) {
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags("purchaseSuccessFunctions");
    const auto step = root.purchaseSuccess;
    // The step is swapped for an empty one before it runs, so one payment cannot hand the item
    // over twice.
    root.purchaseSuccess = [](bool, int) {};
    root.shortfallPurchase.reset();
    pending_.reset();
    if (step) step(paidInBucks, price);
    root.saveGame();
    screen_weapons_193* shop = screen();
    if (shop) {
        shop->calcWeaponStats();
        shop->updateUIwithStats();
        shop->upgradeAnimation();
    }
    root.updatePlayerBar();
    if (shop) {
        shop->previewWeapon();
        if (shop->purchase_btn) shop->purchase_btn->setVisible(false);
        if (shop->purchaseWgold_btn) shop->purchaseWgold_btn->setVisible(false);
    }
}

void popup_confirmation_196::exit_confirm(platform::Event&) {
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags("exit_confirm");
    root.playSound("generalBackButton");
    pending_.reset();
    cleanUpConfirmBox();
    gotoAndStop(1);
}

// Copes with a panel or button that is absent. Killing the tween stops it from scaling the panel
// after the box has closed.
void popup_confirmation_196::cleanUpConfirmBox() {
    MainTimeline::root().setCrashTags("cleanUpConfirmBox");
    if (popup) {
        if (auto* confirm = popup->getChildByName("confirm_btn"))
            confirm->removeEventListener(MouseEvent::CLICK, this, &popup_confirmation_196::attemptPurchase);
        if (auto* exit = popup->getChildByName("exit_btn"))
            exit->removeEventListener(MouseEvent::CLICK, this, &popup_confirmation_196::exit_confirm);
    }
    if (tween) tween->kill();
}

}  // namespace longshot
