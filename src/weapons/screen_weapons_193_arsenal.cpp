// The rifle shop's arsenal: every rifle in a dragged strip, a preview of the
// chosen one against the equipped rifle, and buying or equipping it.
#include <string>

#include "classes/Weapon.h"
#include "core/MainTimeline.h"
#include "platform/events/MouseEvent.h"
#include "platform/player/Create.h"
#include "platform/time/TimerFunctions.h"
#include "weapons/ShopLayout.h"
#include "weapons/btn_arsenalWpn.h"
#include "weapons/popup_confirmation_196.h"
#include "weapons/screen_weapons_193.h"

namespace longshot {

using platform::MouseEvent;

// Builds the strip afresh at each visit and starts with the equipped rifle selected. The purchase
// listeners added here are provisional: adjustEquipPurchaseBtns removes them and puts them back
// only if the selected rifle can be bought.
void screen_weapons_193::frame3() {
    MainTimeline& root = MainTimeline::root();
    wpnID = std::to_string(root.wpnInArrayEquippedID);
    numberOfWpns = root.wpnObjectArray ? static_cast<int>(root.wpnObjectArray->size()) : 0;
    buttonStartPos = 0;
    xCoordinatesPlacement = 0;
    buttonSpacing = 300;
    back_btn->addEventListener(MouseEvent::CLICK, this, &screen_weapons_193::goMainWpnsDesk);
    purchase_btn->addEventListener(MouseEvent::CLICK, this, &screen_weapons_193::purchaseItem);
    purchaseWgold_btn->addEventListener(MouseEvent::CLICK, this, &screen_weapons_193::purchaseItem);
    stop();
    root.GATracking_screen("weapon_shop_arsenal");
    adjustEquipPurchaseBtns();
    purchaseWgold_btn->gotoAndStop(2);
    for (i = 0; i < numberOfWpns; ++i) {
        const Weapon& record = weaponAt(i);
        wpnBtn = platform::create<btn_arsenalWpn>();
        holder_menu->addChild(wpnBtn);
        // Each button is shifted from its own starting x by a growing offset: 0 for the first, 300
        // for the second, 600 for the third.
        wpnBtn->setX(wpnBtn->x() + (buttonStartPos + xCoordinatesPlacement));
        xCoordinatesPlacement += buttonSpacing;
        wpnBtn->name_txt->setText(record.name);
        wpnBtn->wpn_picture->gotoAndStop(record.name);
        wpnBtn->ic_owned->gotoAndStop(record.owned ? "true" : "false");
        wpnBtn->addEventListener(MouseEvent::CLICK, this, &screen_weapons_193::goMyBtn);
        wpnBtn->addEventListener(platform::Event::REMOVED_FROM_STAGE, this, &screen_weapons_193::cleanUpWpnBtn);
        // The name carries the index: goMyBtn reads it back to find the rifle, and purchaseItem
        // uses it to find the button in the strip.
        wpnBtn->setName(std::to_string(i));
        if (record.lockedFromBeginning) wpnBtn->ic_lock->setVisible(true);
    }
    // Comes after the loop so that the menu measures the strip with its buttons in place.
    menu->CalcForDragMenu(holder_menu.shared());
    holder_menu->addEventListener(MouseEvent::MOUSE_DOWN, menu.get(), &DragScrollMenu::drag);
    if (root.device == "iPhoneX") {
        back_btn->setX(root.iPhoneX_backBtn_x);
        purchaseWgold_btn->setX(shop::kIPhoneXGoldX);
        purchase_btn->setX(shop::kIPhoneXActionX);
        btn_locked->setX(shop::kIPhoneXActionX);
        btn_equip->setX(shop::kIPhoneXActionX);
    }
}

// Previews a rifle without equipping it: only the selection, the picture and the simulated values
// change. The simulated values use the chosen rifle's own part levels, so a frame_lvl of 2 reads
// entry 2 of its power table. The Max values come from the equipped rifle at the cap index, the
// MaxText values from the chosen rifle at that same index.
void screen_weapons_193::goMyBtn(platform::Event& event) {
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags("goMyBtn");
    root.playSound("selectWeaponSound");
    auto* button = dynamic_cast<platform::DisplayObject*>(event.currentTarget());
    if (!button) return;
    wpnID = button->name();
    const Weapon& r = weaponAt(platform::Value(*wpnID).toInt());
    const Weapon& e = equipped();
    // A fresh transform leaves the colours alone, so choosing an unlocked rifle also removes the
    // black silhouette of a locked one.
    platform::ColorTransform tint;
    if (r.lockedFromBeginning) tint.setColor(0x000000);
    wpn_holder->setColorTransform(tint);
    showWeapon(r);
    const int c = ui_bar_maxCapIndex;
    root.val_power_sim = shop::tableEntry(r.wpn_powerArray, r.frame_lvl);
    root.val_power_Max = shop::tableEntry(e.wpn_powerArray, c);
    root.val_power_MaxText = shop::tableEntry(r.wpn_powerArray, c);
    root.val_recoil_sim = shop::tableEntry(r.wpn_recoilArray, r.stock_lvl);
    root.val_recoil_Max = shop::tableEntry(e.wpn_recoilArray, c);
    root.val_recoil_MaxText = shop::tableEntry(r.wpn_recoilArray, c);
    // The table is turned round, so a lower entry gives a higher figure: 30 becomes 70.
    root.val_firerate_sim = 100 - shop::tableEntry(r.wpn_firerateArray, r.frame_lvl);
    root.val_stability_sim = shop::tableEntry(r.wpn_stabilityArray, r.stock_lvl);
    root.val_stability_Max = shop::tableEntry(e.wpn_stabilityArray, c);
    root.val_stability_MaxText = shop::tableEntry(r.wpn_stabilityArray, c);
    root.val_maxZoom_sim = shop::tableEntry(r.wpn_maxZoomArray, r.scope_lvl);
    root.val_maxZoom_Max = shop::tableEntry(e.wpn_maxZoomArray, c);
    root.val_maxZoom_MaxText = shop::tableEntry(r.wpn_maxZoomArray, c);
    root.val_magSize_sim = shop::tableEntry(r.wpn_magSizeArray, r.mag_lvl);
    simulateUIwithStats();
    // Comes after wpnID has changed, because the buttons follow the selection.
    adjustEquipPurchaseBtns();
}

// Each call first detaches the listeners and hides all four buttons, then turns on what suits the
// selected rifle, so nothing is left over from the previous selection. Call it again after a
// change to wpnID or to the rifle's owned or equipped flags.
void screen_weapons_193::adjustEquipPurchaseBtns() {
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags("adjustEquipPurchaseBtns");
    purchase_btn->removeEventListener(MouseEvent::CLICK, this, &screen_weapons_193::purchaseItem);
    purchaseWgold_btn->removeEventListener(MouseEvent::CLICK, this, &screen_weapons_193::purchaseItem);
    btn_equip->removeEventListener(MouseEvent::CLICK, this, &screen_weapons_193::equipItem);
    purchase_btn->setVisible(false);
    purchaseWgold_btn->setVisible(false);
    btn_equip->setVisible(false);
    btn_locked->setVisible(false);
    const Weapon& r = weaponAt(platform::Value(wpnID.value_or("")).toInt());
    itemPrice = r.price;
    // Tested first, so a locked rifle offers neither purchase nor equipping, whatever its other
    // flags say.
    if (r.lockedFromBeginning) {
        btn_locked->setVisible(true);
    } else if (!r.owned && !r.equipped) {
        purchase_btn->setVisible(true);
        setPrices(*purchase_btn, std::to_string(itemPrice));
        purchaseWgold_btn->setVisible(true);
        setPrices(*purchaseWgold_btn, std::to_string(itemPrice / root.bucksPerGoldRate));
        purchase_btn->addEventListener(MouseEvent::CLICK, this, &screen_weapons_193::purchaseItem);
        purchaseWgold_btn->addEventListener(MouseEvent::CLICK, this, &screen_weapons_193::purchaseItem);
    } else if (r.owned && !r.equipped) {
        btn_equip->setVisible(true);
        btn_equip->gotoAndStop(1);
        btn_equip->addEventListener(MouseEvent::CLICK, this, &screen_weapons_193::equipItem);
    } else if (r.owned && r.equipped) {
        btn_equip->setVisible(true);
        // Frame 2 marks the rifle already in use, and no click listener is attached for it.
        btn_equip->gotoAndStop(2);
    }
}

// Serves both purchase buttons and tells them apart by the name of the button that holds the
// listener, since the click itself may land on something inside it.
void screen_weapons_193::purchaseItem(platform::Event& event) {
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags("purchaseItem");
    const Weapon& r = weaponAt(platform::Value(wpnID.value_or("")).toInt());
    auto* pressed = dynamic_cast<platform::DisplayObject*>(event.currentTarget());
    if (pressed && pressed->name() == "purchaseWgold_btn") {
        currencyUsed = "Gold";
        // The result is stored as a whole number, dropping any fraction: 5050 bucks at a rate of
        // 100 is 50 gold. Both branches start from the record's price because itemPrice may still
        // hold a gold price from an earlier opening, and 50 must not then be charged as bucks.
        itemPrice = r.price / root.bucksPerGoldRate;
    } else {
        currencyUsed = "Bucks";
        itemPrice = r.price;
    }
    root.playSound("generalButtonTap");
    infoText = r.name;
    activeBtn = std::dynamic_pointer_cast<platform::MovieClip>(
        holder_menu->sharedChild(holder_menu->getChildByName(*wpnID)));
    // Goes last: the script of this frame reads the price, currency, text and button set above.
    popup_confirm->gotoAndStop("wpn");
}

// Works from the kept purchase, not from the page's current selection. Ownership is set first
// because equipItemExecute does not check it, and wpnID because that method equips whatever rifle
// it names. The buttons are then adjusted, when the rifle is both owned and equipped.
void screen_weapons_193::completeRiflePurchase(const PendingPurchase& purchase, bool paidInBucks, int price) {
    MainTimeline& root = MainTimeline::root();
    weaponAt(purchase.weaponIndex).owned = true;
    wpnID = std::to_string(purchase.weaponIndex);
    equipItemExecute();
    adjustEquipPurchaseBtns();
    // The strip button is held weakly and may be gone by now, in which case its owned mark is
    // skipped. A rebuilt strip takes the mark from the record.
    if (auto button = purchase.activeBtn.lock()) button->child<platform::MovieClip>("ic_owned").gotoAndStop("true");
    root.playSound("Positive_Reward");
    // The bought rifle has just been equipped, so this is its name.
    const std::string name = equipped().name;
    if (paidInBucks) root.GATracking_event("weapon_shop", "purchase_with_bucks", name);
    else root.GATracking_event("weapon_shop", "purchase_with_gold", name, price);
}

// Needs no rifle passed in: the button is offered only for the rifle wpnID names.
void screen_weapons_193::equipItem(platform::Event&) {
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags("equipItem");
    btn_equip->gotoAndStop("equipped");
    equipItemExecute();
    root.playSound("selectUpgradeSound");
}

void screen_weapons_193::equipItemExecute() {
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags("equipItemExecute");
    const int chosen = platform::Value(wpnID.value_or("")).toInt();
    Weapon& record = weaponAt(chosen);  // checked before any flag changes
    const int count = root.wpnObjectArray ? static_cast<int>(root.wpnObjectArray->size()) : 0;
    // Clearing every flag before setting one leaves a single rifle equipped. Going from rifle 1 to
    // rifle 4 clears flag 1, sets flag 4 and stores 4 as the equipped index; flag and index must
    // agree, as the arsenal uses both.
    for (int j = 0; j < count; ++j) weaponAt(j).equipped = false;
    record.equipped = true;
    root.wpnInArrayEquippedID = chosen;
    // Recalculated only after the index has moved, so the panel shows the new rifle's stats.
    calcWeaponStats();
    updateUIwithStats();
}

// Each strip button sheds its own listeners as it leaves the stage, which is why
// cleanUpWpnsDesk_arsenal does not go through them.
void screen_weapons_193::cleanUpWpnBtn(platform::Event& event) {
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags("cleanUpWpnBtn");
    // Ignores the removal of something inside the button, which would otherwise leave a button
    // still on show without its click.
    if (event.target() != event.currentTarget()) return;
    if (auto* button = dynamic_cast<platform::EventDispatcher*>(event.currentTarget())) {
        button->removeEventListener(MouseEvent::CLICK, this, &screen_weapons_193::goMyBtn);
        button->removeEventListener(platform::Event::REMOVED_FROM_STAGE, this, &screen_weapons_193::cleanUpWpnBtn);
    }
    root.log("cleaned up arsenal buttons");
}

// A rifle that was only previewed is forgotten: frame1 clears its tint, and the next visit to the
// arsenal selects the equipped rifle again.
void screen_weapons_193::goMainWpnsDesk(platform::Event&) {
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags("goMainWpnsDesk");
    root.playSound("generalBackButton");
    cleanUpWpnsDesk_arsenal();
    gotoAndStop(1);
}

// Which of these listeners are attached depends on the last selection, so all are removed;
// removing one that is not attached has no effect.
void screen_weapons_193::cleanUpWpnsDesk_arsenal() {
    MainTimeline::root().setCrashTags("cleanUpWpnsDesk_arsenal");
    if (back_btn) back_btn->removeEventListener(MouseEvent::CLICK, this, &screen_weapons_193::goMainWpnsDesk);
    if (purchase_btn) purchase_btn->removeEventListener(MouseEvent::CLICK, this, &screen_weapons_193::purchaseItem);
    if (purchaseWgold_btn)
        purchaseWgold_btn->removeEventListener(MouseEvent::CLICK, this, &screen_weapons_193::purchaseItem);
    if (btn_equip) btn_equip->removeEventListener(MouseEvent::CLICK, this, &screen_weapons_193::equipItem);
    menu->cleanUp();
}

}  // namespace longshot
