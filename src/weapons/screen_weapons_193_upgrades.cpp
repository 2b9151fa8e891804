// The rifle shop's upgrades page: the equipped rifle's four parts, each
// previewed at its next level and sold at levels 2 and 3.
#include <string>

#include "classes/Weapon.h"
#include "core/MainTimeline.h"
#include "platform/events/MouseEvent.h"
#include "platform/value/Convert.h"
#include "weapons/ShopLayout.h"
#include "weapons/btn_upgrades.h"
#include "weapons/popup_confirmation_196.h"
#include "weapons/screen_weapons_193.h"

namespace longshot {

using platform::MouseEvent;

namespace shop_upgrades {

// Runs the upgrades page from the choice of a part to the finished purchase. Tapping a part shows
// the equipped rifle, attaches that part's buy handler to both buy buttons, prices the next level
// and previews its stats. A buy tap records price and currency and moves the confirmation popup;
// the finished purchase writes the level and runs the pricing again. These steps share the rifle
// index taken on entering the page, the copied part levels and leveltobebought, so the copies have
// to be refreshed before a price or preview is worked out.
constexpr int kHighestSoldLevel = 2;  // a buy tap above this level does nothing

// A part of the rifle: its level field, price list and what it previews.
struct Part {
    int Weapon::*level;
    Weapon::Table Weapon::*prices;
    int screen_weapons_193::*copy;
};

const Part kStock{&Weapon::stock_lvl, &Weapon::stockPrice, &screen_weapons_193::stock_lvl};
const Part kFrame{&Weapon::frame_lvl, &Weapon::framePrice, &screen_weapons_193::frame_lvl};
const Part kScope{&Weapon::scope_lvl, &Weapon::scopePrice, &screen_weapons_193::scope_lvl};
const Part kMag{&Weapon::mag_lvl, &Weapon::magPrice, &screen_weapons_193::mag_lvl};

// Any kind other than stock, frame or scope counts as the magazine. The result must stay a
// reference to one of the four constants, because completePartPurchase tells the parts apart by
// address.
const Part& partOfKind(const std::string& kind) {
    if (kind == "stock") return kStock;
    if (kind == "frame") return kFrame;
    if (kind == "scope") return kScope;
    return kMag;
}

}  // namespace shop_upgrades


void screen_weapons_193::frame2() {
    MainTimeline& root = MainTimeline::root();
    // Fixed here for the whole visit, and it has to be set before simplifyVarNames reads it
    // further down.
    wpnEqId = root.wpnInArrayEquippedID;
    leveltobebought = 0;
    upgradePrice = 0;
    upgradeGoldPrice = 0;
    maxLevelofArray = 0;
    // With both limits at 4, a next level of 4 blanks the prices and a next level of 5 is shown as
    // maxed out.
    max_partLvl_toBeBought = 4;
    max_partLvl_preview = 4;
    back_btn->addEventListener(MouseEvent::CLICK, this, &screen_weapons_193::goBackFromUpgrades);
    auto& strip = *holder_menu;
    auto& stock = strip.child<btn_upgrades>("stock_btn");
    auto& frame = strip.child<btn_upgrades>("frame_btn");
    auto& scope = strip.child<btn_upgrades>("scope_btn");
    auto& mag = strip.child<btn_upgrades>("mag_btn");
    stock.addEventListener(MouseEvent::CLICK, this, &screen_weapons_193::stockUpgradeSelect);
    frame.addEventListener(MouseEvent::CLICK, this, &screen_weapons_193::frameUpgradeSelect);
    scope.addEventListener(MouseEvent::CLICK, this, &screen_weapons_193::scopeUpgradeSelect);
    mag.addEventListener(MouseEvent::CLICK, this, &screen_weapons_193::magUpgradeSelect);
    stop();
    root.GATracking_screen("weapon_shop_upgrades");
    // There is nothing to buy until a part is chosen; priceNextLevel shows both buttons again.
    purchase_btn->setVisible(false);
    purchaseWgold_btn->setVisible(false);
    purchaseWgold_btn->gotoAndStop(2);
    simplifyVarNames();
    stock.name_txt->setText("STOCK");
    frame.name_txt->setText("FRAME");
    scope.name_txt->setText("SCOPE");
    mag.name_txt->setText("MAG");
    menu->CalcForDragMenu(holder_menu.shared());
    holder_menu->addEventListener(MouseEvent::MOUSE_DOWN, menu.get(), &DragScrollMenu::drag);
    if (root.device == "iPhoneX") {
        back_btn->setX(root.iPhoneX_backBtn_x);
        purchaseWgold_btn->setX(shop::kIPhoneXGoldX);
        purchase_btn->setX(shop::kIPhoneXActionX);
    }
}

// The order matters: previewWeapon puts every part at its owned level, the old buy handlers go
// before the new one is added so that a tap buys one part only, and pricing sets leveltobebought
// for the last line. With a level 1 stock, the picture ends with the stock at 2 and the other
// parts as owned.
void screen_weapons_193::selectPart(void (screen_weapons_193::*pricing)(),
                                    void (screen_weapons_193::*buy)(platform::Event&), const char* clip) {
    previewWeapon();
    resetPurchaseEventListener();
    purchase_btn->addEventListener(MouseEvent::CLICK, this, buy);
    purchaseWgold_btn->addEventListener(MouseEvent::CLICK, this, buy);
    (this->*pricing)();
    wpn_holder->child<platform::MovieClip>(clip).gotoAndStop(leveltobebought);
}

void screen_weapons_193::stockUpgradeSelect(platform::Event&) {
    MainTimeline::root().setCrashTags("stockUpgradeSelect");
    selectPart(&screen_weapons_193::stockSelect, &screen_weapons_193::purchaseStock, "stock");
}

void screen_weapons_193::frameUpgradeSelect(platform::Event&) {
    MainTimeline::root().setCrashTags("frameUpgradeSelect");
    selectPart(&screen_weapons_193::frameSelect, &screen_weapons_193::purchaseFrame, "frame");
}

void screen_weapons_193::scopeUpgradeSelect(platform::Event&) {
    MainTimeline::root().setCrashTags("scopeUpgradeSelect");
    selectPart(&screen_weapons_193::scopeSelect, &screen_weapons_193::purchaseScope, "scope");
}

void screen_weapons_193::magUpgradeSelect(platform::Event&) {
    MainTimeline::root().setCrashTags("magUpgradeSelect");
    selectPart(&screen_weapons_193::magSelect, &screen_weapons_193::purchaseMag, "mag");
}

namespace shop_upgrades {

// Prices the part's next level on both buy buttons; the caller previews it.
void priceNextLevel(screen_weapons_193& s, int level, const Weapon::Table& prices) {
    MainTimeline& root = MainTimeline::root();
    s.purchase_btn->setVisible(true);
    s.purchaseWgold_btn->setVisible(true);
    s.leveltobebought = level + 1;
    s.upgradePrice = shop::tableEntry(prices, s.leveltobebought);
    // The gold price drops its fraction: 1000 bucks at a rate of 300 gives 3.33 and costs 3 gold.
    s.upgradeGoldPrice = platform::Convert::toInt32(double(s.upgradePrice) / root.bucksPerGoldRate);
    for (const char* name : {"price_txt", "price2_txt"}) {
        s.purchase_btn->child<platform::TextField>(name).setText(std::to_string(s.upgradePrice));
        s.purchaseWgold_btn->child<platform::TextField>(name).setText(std::to_string(s.upgradeGoldPrice));
    }
    // Runs after the prices are written, since it may replace them with MAXED OUT or blanks. It
    // may also lower leveltobebought, which the callers read next.
    s.purchase_btn_adjustments_maxedOut();
    // Every previewed stat goes back to its owned value here, so the caller must set its own stats
    // after this returns or they would be lost. Stats the chosen part doesn't affect keep the
    // owned value.
    s.resetValSimToEquipped();
}

}  // namespace shop_upgrades

// A stock level moves stability and recoil. The level copies are refreshed first because a
// purchase changes the rifle and then calls this again: once level 2 is bought, level 3 is priced
// and previewed.
void screen_weapons_193::stockSelect() {
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags("stockSelect");
    simplifyVarNames();
    const Weapon& w = weaponAt(wpnEqId);
    shop_upgrades::priceNextLevel(*this, stock_lvl, w.stockPrice);
    const int c = ui_bar_maxCapIndex;
    root.val_stability_sim = shop::tableEntry(w.wpn_stabilityArray, leveltobebought);
    root.val_stability_Max = shop::tableEntry(w.wpn_stabilityArray, c);
    root.val_recoil_sim = shop::tableEntry(w.wpn_recoilArray, leveltobebought);
    root.val_recoil_Max = shop::tableEntry(w.wpn_recoilArray, c);
    simulateUIwithStats();
}

void screen_weapons_193::frameSelect() {
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags("frameSelect");
    simplifyVarNames();
    const Weapon& w = weaponAt(wpnEqId);
    shop_upgrades::priceNextLevel(*this, frame_lvl, w.framePrice);
    root.val_power_sim = shop::tableEntry(w.wpn_powerArray, leveltobebought);
    root.val_power_Max = shop::tableEntry(w.wpn_powerArray, ui_bar_maxCapIndex);
    // Stored in the 100-minus form that simulateUIwithStats compares with, so a table value of 30
    // becomes 70.
    root.val_firerate_sim = 100 - shop::tableEntry(w.wpn_firerateArray, leveltobebought);
    simulateUIwithStats();
}

void screen_weapons_193::scopeSelect() {
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags("scopeSelect");
    simplifyVarNames();
    const Weapon& w = weaponAt(wpnEqId);
    shop_upgrades::priceNextLevel(*this, scope_lvl, w.scopePrice);
    root.val_maxZoom_sim = shop::tableEntry(w.wpn_maxZoomArray, leveltobebought);
    root.val_maxZoom_Max = shop::tableEntry(w.wpn_maxZoomArray, ui_bar_maxCapIndex);
    simulateUIwithStats();
}

void screen_weapons_193::magSelect() {
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags("magSelect");
    simplifyVarNames();
    const Weapon& w = weaponAt(wpnEqId);
    shop_upgrades::priceNextLevel(*this, mag_lvl, w.magPrice);
    // The magazine size has no bar, so no maximum goes with it.
    root.val_magSize_sim = shop::tableEntry(w.wpn_magSizeArray, leveltobebought);
    simulateUIwithStats();
}

// Copies the levels of the rifle at wpnEqId into the screen. The copies don't follow the rifle by
// themselves, so each pricing method calls this before reading them.
void screen_weapons_193::simplifyVarNames() {
    MainTimeline::root().setCrashTags("simplifyVarNames");
    const Weapon& w = weaponAt(wpnEqId);
    stock_lvl = w.stock_lvl;
    frame_lvl = w.frame_lvl;
    scope_lvl = w.scope_lvl;
    mag_lvl = w.mag_lvl;
}

// Works on the next level: owning 4 makes it 5, which is brought back to 4 and marked as maxed
// out; owning 3 makes it 4, which gets frame 3 and empty prices; lower levels keep their prices.
// As the second test is an else, the lowered 4 doesn't also blank the text.
void screen_weapons_193::purchase_btn_adjustments_maxedOut() {
    if (leveltobebought > max_partLvl_toBeBought) {
        leveltobebought = max_partLvl_preview;
        setPrices(*purchase_btn, "MAXED OUT");
        setPrices(*purchaseWgold_btn, "MAXED OUT");
    } else if (leveltobebought == max_partLvl_toBeBought) {
        purchase_btn->gotoAndStop(3);
        purchaseWgold_btn->gotoAndStop(3);
        setPrices(*purchase_btn, "");
        setPrices(*purchaseWgold_btn, "");
    }
}

// Makes the preview equal to the rifle as owned, using the level copies, so simplifyVarNames has
// to come first. Each maximum set here is stored twice, once to divide the bar and once for the
// text; the fire rate's maximum is left as root holds it.
void screen_weapons_193::resetValSimToEquipped() {
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags("resetValSimToEquipped");
    const Weapon& w = weaponAt(wpnEqId);
    const int c = ui_bar_maxCapIndex;
    root.val_power_sim = shop::tableEntry(w.wpn_powerArray, frame_lvl);
    root.val_power_Max = root.val_power_MaxText = shop::tableEntry(w.wpn_powerArray, c);
    root.val_recoil_sim = shop::tableEntry(w.wpn_recoilArray, stock_lvl);
    root.val_recoil_Max = root.val_recoil_MaxText = shop::tableEntry(w.wpn_recoilArray, c);
    root.val_firerate_sim = 100 - shop::tableEntry(w.wpn_firerateArray, frame_lvl);
    root.val_stability_sim = shop::tableEntry(w.wpn_stabilityArray, stock_lvl);
    root.val_stability_Max = root.val_stability_MaxText = shop::tableEntry(w.wpn_stabilityArray, c);
    root.val_maxZoom_sim = shop::tableEntry(w.wpn_maxZoomArray, scope_lvl);
    root.val_maxZoom_Max = root.val_maxZoom_MaxText = shop::tableEntry(w.wpn_maxZoomArray, c);
    root.val_magSize_sim = shop::tableEntry(w.wpn_magSizeArray, mag_lvl);
}

// Any of the four handlers may be left from the last choice, so all are taken off both buttons.
// The frames are reset as well, because a part near its limit leaves the buttons on frame 3.
void screen_weapons_193::resetPurchaseEventListener() {
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags("resetPurchaseEventListener");
    root.playSound("selectUpgradeSound");
    purchase_btn->gotoAndStop(1);
    purchaseWgold_btn->gotoAndStop(2);
    for (platform::MovieClip* button : {purchase_btn.get(), purchaseWgold_btn.get()}) {
        button->removeEventListener(MouseEvent::CLICK, this, &screen_weapons_193::purchaseStock);
        button->removeEventListener(MouseEvent::CLICK, this, &screen_weapons_193::purchaseFrame);
        button->removeEventListener(MouseEvent::CLICK, this, &screen_weapons_193::purchaseScope);
        button->removeEventListener(MouseEvent::CLICK, this, &screen_weapons_193::purchaseMag);
    }
}

// The level passed in is the one already owned: at 2 the tap goes on to sell level 3, at 3 it ends
// after the sound.
void screen_weapons_193::buyPart(platform::Event& event, int level, const char* words, const char* label) {
    MainTimeline& root = MainTimeline::root();
    root.playSound("generalButtonTap");
    if (level > shop_upgrades::kHighestSoldLevel) return;
    // Both buttons share the handler, and the name of the one that was tapped decides the
    // currency; anything but the gold button pays in bucks.
    auto* pressed = dynamic_cast<platform::DisplayObject*>(event.currentTarget());
    if (pressed && pressed->name() == "purchaseWgold_btn") {
        itemPrice = upgradeGoldPrice;
        currencyUsed = "Gold";
    } else {
        itemPrice = upgradePrice;
        currencyUsed = "Bucks";
    }
    infoText = std::string(words) + std::to_string(leveltobebought);
    // Price, currency and text are in place before the popup changes frame, so it opens on the
    // current choice, such as "stock level 2" for a stock at level 1.
    popup_confirm->gotoAndStop(label);
}

void screen_weapons_193::purchaseStock(platform::Event& event) {
    MainTimeline::root().setCrashTags("purchaseStock");
    buyPart(event, stock_lvl, "stock level ", "stock");
}

void screen_weapons_193::purchaseFrame(platform::Event& event) {
    MainTimeline::root().setCrashTags("purchaseFrame");
    buyPart(event, frame_lvl, "frame level ", "frame");
}

void screen_weapons_193::purchaseScope(platform::Event& event) {
    MainTimeline::root().setCrashTags("purchaseScope");
    buyPart(event, scope_lvl, "scope level ", "scope");
}

void screen_weapons_193::purchaseMag(platform::Event& event) {
    MainTimeline::root().setCrashTags("purchaseMag");
    buyPart(event, mag_lvl, "mag level ", "mag");
}

// Applies the purchase to the rifle index it carries and not to wpnEqId, so the right rifle gets
// the level even if the page has since been left. The level is written before the refresh, which
// reads it back through simplifyVarNames.
void screen_weapons_193::completePartPurchase(const PendingPurchase& purchase, bool paidInBucks, int price) {
    MainTimeline& root = MainTimeline::root();
    const shop_upgrades::Part& part = shop_upgrades::partOfKind(purchase.kind);
    const std::string levelText = std::to_string(purchase.level);
    Weapon& rifle = weaponAt(purchase.weaponIndex);
    rifle.*part.level = purchase.level;
    // Buttons and texts are touched only while the upgrades frame is on stage; a frame without a
    // label compares unequal and skips the refresh too.
    if (onStage() && currentFrameLabel() == std::optional<std::string>("upgrades")) {
        if (&part == &shop_upgrades::kStock) stockSelect();
        else if (&part == &shop_upgrades::kFrame) frameSelect();
        else if (&part == &shop_upgrades::kScope) scopeSelect();
        else magSelect();
    }
    const std::string label = rifle.name + "_" + purchase.kind + "_" + levelText;
    if (paidInBucks) root.GATracking_event("weapon_shop", "purchase_with_bucks", label);
    else root.GATracking_event("weapon_shop", "purchase_with_gold", label, price);
}

void screen_weapons_193::goBackFromUpgrades(platform::Event&) {
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags("goBackFromUpgrades");
    root.playSound("generalBackButton");
    // Listeners are removed before the frame changes, while the page's buttons can still be
    // reached.
    cleanUpWpns_Upgrades();
    gotoAndStop(1);
}

// Removes the click listeners that frame2 and selectPart added. Buttons that are not there are
// skipped, and each one found loses all four handlers of its kind, as nothing records which it
// had.
void screen_weapons_193::cleanUpWpns_Upgrades() {
    MainTimeline::root().setCrashTags("cleanUpWpns_Upgrades");
    if (back_btn) back_btn->removeEventListener(MouseEvent::CLICK, this, &screen_weapons_193::goBackFromUpgrades);
    if (holder_menu) {
        for (const char* name : {"stock_btn", "frame_btn", "scope_btn", "mag_btn"}) {
            if (auto* button = holder_menu->getChildByName(name)) {
                button->removeEventListener(MouseEvent::CLICK, this, &screen_weapons_193::stockUpgradeSelect);
                button->removeEventListener(MouseEvent::CLICK, this, &screen_weapons_193::frameUpgradeSelect);
                button->removeEventListener(MouseEvent::CLICK, this, &screen_weapons_193::scopeUpgradeSelect);
                button->removeEventListener(MouseEvent::CLICK, this, &screen_weapons_193::magUpgradeSelect);
            }
        }
    }
    for (platform::MovieClip* button : {purchase_btn.get(), purchaseWgold_btn.get()}) {
        if (!button) continue;
        button->removeEventListener(MouseEvent::CLICK, this, &screen_weapons_193::purchaseStock);
        button->removeEventListener(MouseEvent::CLICK, this, &screen_weapons_193::purchaseFrame);
        button->removeEventListener(MouseEvent::CLICK, this, &screen_weapons_193::purchaseScope);
        button->removeEventListener(MouseEvent::CLICK, this, &screen_weapons_193::purchaseMag);
    }
    menu->cleanUp();
}

}  // namespace longshot
