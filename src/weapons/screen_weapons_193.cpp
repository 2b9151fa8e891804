// The rifle shop's class and its desk: the equipped rifle on the bench, its
// stats, and the ways to the upgrades, the arsenal, the store's packages and
// back to the hub.
#include "weapons/screen_weapons_193.h"

#include "classes/Weapon.h"
#include "core/MainTimeline.h"
#include "platform/events/MouseEvent.h"
#include "platform/time/TimerFunctions.h"
#include "weapons/ShopLayout.h"
#include "weapons/popup_confirmation_196.h"

namespace longshot {

using platform::MouseEvent;

// One menu object serves both the upgrades and the arsenal strips. The frame scripts are given as
// pairs of zero-based index and method: 0 is the desk, 1 the upgrades, 2 the arsenal.
screen_weapons_193::screen_weapons_193() {
    menu = std::make_shared<DragScrollMenu>(DragScrollMenu::Options{});
    addFrameScript(0, &screen_weapons_193::frame1, 1, &screen_weapons_193::frame2, 2, &screen_weapons_193::frame3);
    addEventListener(platform::Event::REMOVED_FROM_STAGE, this, &screen_weapons_193::removedFromStage);
}

// Leaving the weapons frame ends whatever purchase was left pending.
void screen_weapons_193::removedFromStage(platform::Event& event) {
    // Only the screen's own removal counts. A child's removal reaching this handler must not
    // cancel a pending purchase.
    if (event.target() != this) return;
    MainTimeline& root = MainTimeline::root();
    // An empty step rather than a null one, so calling it later does nothing.
    root.purchaseSuccess = [](bool, int) {};
    root.shortfallPurchase.reset();
    menu->cleanUp();
    platform::clearTimeout(myUpgradeTimeout);
}

// Runs on each return to the desk, so it attaches the listeners that cleanUpWpnDesk_landing
// removed and resets what the other pages changed.
void screen_weapons_193::frame1() {
    MainTimeline& root = MainTimeline::root();
    myDefaultColorTransform = platform::ColorTransform();
    myDefaultWpnColorTransform = platform::ColorTransform();
    myUpgradeColorTransform = platform::ColorTransform();
    myUpgradeColorTransform.setColor(0xFFFFFF);
    packages_btn->addEventListener(MouseEvent::CLICK, this, &screen_weapons_193::goPackages);
    arsenal_btn->addEventListener(MouseEvent::CLICK, this, &screen_weapons_193::goArsenal);
    upgrades_btn->addEventListener(MouseEvent::CLICK, this, &screen_weapons_193::goUpgrades);
    backWorld_btn->addEventListener(MouseEvent::CLICK, this, &screen_weapons_193::goBackFromWpnDesk);
    stop();
    root.GATracking_screen("weapon_shop_main");
    // Clears the tint the arsenal may have left, since it blackens the picture when a locked rifle
    // is previewed.
    wpn_holder->setColorTransform(myDefaultColorTransform);
    packages_txt->mouseEnabled = false;
    spinShine->stop();
    if (root.device == "iPhoneX") {
        backWorld_btn->setX(root.iPhoneX_backBtn_x);
        stats_mc->setX(shop::kIPhoneXStatsX);
        wpn_holder->setScaleX(shop::kIPhoneXRifleScale);
        wpn_holder->setScaleY(shop::kIPhoneXRifleScale);
        wpn_holder->setX(shop::kIPhoneXRifleX);
    }
    // Must follow the iPhoneX placement: the first call records the current x as the resting
    // place, and before that block it would record the unadjusted one.
    restWpnHolder();
    // An index into the stat tables, not a count: the arsenal reads entry 3, the fourth, as a
    // stat's maximum. It has to be set here before a rifle is previewed there.
    ui_bar_maxCapIndex = 3;
    previewWeapon();
    barAnimationTime = 0.5;
    calcWeaponStats();
    updateUIwithStats();
    menu->time = 1;
    menu->startPos = 0;
    menu->endPos = 0;
}

// The first call records x and later calls restore it. If the first layout finds 120 and something
// then moves the picture to 300, the next call puts it back at 120. The optional tells "not yet
// taken" from a real rest x of 0.
void screen_weapons_193::restWpnHolder() {
    if (!wpnHolderRestX_) wpnHolderRestX_ = wpn_holder->x();
    wpn_holder->setX(*wpnHolderRestX_);
}

void screen_weapons_193::goBackFromWpnDesk(platform::Event&) {
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags("goBackFromWpnDesk");
    root.playSound("generalBackButton");
    cleanUpWpnDesk_landing();
    root.gotoAndStop("safehouse");
}

// The desk's listeners and timeout are dropped before the frame changes, while its buttons can
// still be reached. The other ways off the desk keep the same order.
void screen_weapons_193::goUpgrades(platform::Event&) {
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags("goUpgrades");
    root.playSound("generalButtonTap");
    cleanUpWpnDesk_landing();
    gotoAndStop("upgrades");
}

void screen_weapons_193::goArsenal(platform::Event&) {
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags("goArsenal");
    root.playSound("generalButtonTap");
    cleanUpWpnDesk_landing();
    gotoAndStop("arsenal");
}

// Unlike the other desk buttons this does no clean-up: the shop stays on its desk frame while the
// packages are opened on another clip, so its listeners must remain.
void screen_weapons_193::goPackages(platform::Event&) {
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags("goPackages");
    root.playSound("generalButtonTap");
    root.screen_iAP->gotoAndStop("packages");
}

// Undoes the listeners added in frame1. Each button is tested first because it may already be
// absent. Clearing the timeout keeps a delayed upgrade effect from firing after the desk has been
// left.
void screen_weapons_193::cleanUpWpnDesk_landing() {
    MainTimeline::root().setCrashTags("cleanUpWpnDesk_landing");
    if (packages_btn) packages_btn->removeEventListener(MouseEvent::CLICK, this, &screen_weapons_193::goPackages);
    if (arsenal_btn) arsenal_btn->removeEventListener(MouseEvent::CLICK, this, &screen_weapons_193::goArsenal);
    if (upgrades_btn) upgrades_btn->removeEventListener(MouseEvent::CLICK, this, &screen_weapons_193::goUpgrades);
    if (backWorld_btn)
        backWorld_btn->removeEventListener(MouseEvent::CLICK, this, &screen_weapons_193::goBackFromWpnDesk);
    menu->cleanUp();
    platform::clearTimeout(myUpgradeTimeout);
}

// ---- helpers shared by the pages ---------------------------------------------

platform::TextField& screen_weapons_193::statText(const std::string& name) const {
    return stats_mc->child<platform::TextField>(name);
}

platform::MovieClip& screen_weapons_193::statClip(const std::string& name) const {
    return stats_mc->child<platform::MovieClip>(name);
}

void screen_weapons_193::setPrices(platform::MovieClip& button, const std::string& text) {
    button.child<platform::TextField>("price_txt").setText(text);
    button.child<platform::TextField>("price2_txt").setText(text);
}

// Takes a snapshot of the shop's fields, so they must be filled in before the confirmation frame
// opens. itemPrice is already in the chosen currency.
PendingPurchase screen_weapons_193::pendingPurchase(const std::string& kind) const {
    PendingPurchase purchase;
    purchase.kind = kind;
    purchase.itemPrice = itemPrice;
    purchase.currencyUsed = currencyUsed.value_or("");
    if (kind == "wpn") {
        // A rifle purchase is for the selected rifle, which need not be the equipped one: with
        // rifle 1 equipped and wpnID "4", the index is 4. Parts go to the equipped rifle, so that
        // case would give 1, along with the level being bought.
        purchase.weaponIndex = platform::Value(wpnID.value_or("")).toInt();
        purchase.activeBtn = activeBtn;
    } else {
        purchase.weaponIndex = MainTimeline::root().wpnInArrayEquippedID;
        purchase.level = leveltobebought;
    }
    return purchase;
}

}  // namespace longshot
