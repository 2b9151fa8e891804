/*
 * Plays the rifle shop through its buttons and checks balances, rifle records and what the screen
 * shows. A buy button opens the shop's own box, popup_confirm; confirming there either pays and
 * grants the item or hands over to the general popup as "noBucks" or "noGold". The tests set
 * balances and records on the main timeline, tap by path and read the same objects back. Frames
 * have to be advanced after a change of screen and before a popup is used, and tweens need their
 * time to run out before a resting position is compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/events/MouseEvent.h"
#include "popups/genericPopupContent_6.h"
#include "support/TempDir.h"
#include "weapons/RifleShopSupport.h"
#include "weapons/btn_arsenalWpn.h"

namespace {

using longshot::MainTimeline;
using longshot::screen_weapons_193;
using platform::MouseEvent;
using shop_tests::enterArsenal;
using shop_tests::enterShop;
using shop_tests::enterUpgrades;
using shop_tests::popupKind;
using shop_tests::rifle;
using shop_tests::text;
using testing_support::GameTestPlayer;

// Path of the confirm box's inner clip, to which the tests append a button name. It is a plain
// character pointer, so it must be wrapped in std::string before anything can be added with +.
const char* kBox = "root.screens_weapons.popup_confirm.popup";

// Two clicks on one button, the second after the first closed its popup.
void doubleClick(GameTestPlayer& p, const std::string& path) {
    // The button is held by a shared pointer because the first tap may take it off the stage. The
    // second click is then sent straight to the object: finding it again by path, or hitting it
    // with the pointer, could fail once the popup has closed, and the repeat would go untested.
    std::shared_ptr<platform::DisplayObject> button;
    {
        platform::DisplayObject* object = p.find(path);
        button = object->parent()->sharedChild(object);
    }
    p.tap(*button);
    platform::MouseEvent again(MouseEvent::CLICK);
    button->dispatchEvent(again);
}

// The road a player takes: a rifle bought with gold in the arsenal, then its
// stock raised with bucks topped up by gold, then a mission with the new stats.
void buyProfessionalAndItsStock(GameTestPlayer& p) {
    // Added to the starting gold, not set, so the later totals include what a new game begins
    // with: 10 + 1000 - 80 for the rifle - 7 for the missing bucks = 923. The bucks are left alone
    // at 1200, which is what makes the 1875 stock level fall 675 short.
    p.main().gold += 1000;
    screen_weapons_193& shop = enterArsenal(p);
    p.tap("root.screens_weapons.holder_menu.1");
    p.tap("root.screens_weapons.purchaseWgold_btn");
    EXPECT_EQ(text(*shop.popup_confirm->popup, "info_txt"), "Purchase The Professional?");
    EXPECT_EQ(text(*shop.popup_confirm->popup, "price_txt"), "80");
    p.tap(std::string(kBox) + ".confirm_btn");
    // Arsenal and upgrades are both reached from the desk, so the way leads back through it. The
    // purchase has also equipped the new rifle, and the upgrades act on the equipped one, so the
    // stock level goes to The Professional.
    p.tap("root.screens_weapons.back_btn");
    p.advanceFrames(2);
    p.tap("root.screens_weapons.upgrades_btn");
    p.advanceFrames(2);
    p.tap("root.screens_weapons.holder_menu.stock_btn");
    p.tap("root.screens_weapons.purchase_btn");
    EXPECT_EQ(text(*shop.popup_confirm->popup, "info_txt"), "Purchase stock level 2?");
    EXPECT_EQ(text(*shop.popup_confirm->popup, "price_txt"), "1875");
    p.tap(std::string(kBox) + ".confirm_btn");
    // The general popup needs some frames before its content can be read and tapped.
    p.advanceFrames(10);
    EXPECT_EQ(popupKind(p), "noBucks");
    auto& content = *p.main().genericPopup1->genericPopupContent;
    EXPECT_EQ(content.txt->text(), "Buy the missing 675 Bucks?");
    // One gold covers up to 100 bucks and a started hundred counts in full: 675 missing bucks cost
    // 7 gold.
    EXPECT_EQ(content.price_txt->text(), "7");
    p.tap("root.genericPopup1.genericPopupContent.confirm_btn");
    p.advanceFrames(2);
}

// Two players share one data folder. The inner block ends the first before the second starts, so
// whatever the second one knows about the rifle has come from the saved files and not from live
// objects. The folder is declared first and therefore outlives both.
TEST(RifleShop, RoadBuysARifleAndAStockLevelAndTheMissionUsesThem) {
    testing_support::TempDir dir;
    GameTestPlayer::Options options;
    options.dataDir = dir.path().string();
    {
        GameTestPlayer p(options);
        p.runToHub();
        buyProfessionalAndItsStock(p);
        MainTimeline& m = p.main();
        EXPECT_EQ(popupKind(p), "");
        EXPECT_EQ(m.gold, 923);
        EXPECT_EQ(m.money, 0);
        EXPECT_TRUE(rifle(p, 1).owned);
        EXPECT_TRUE(rifle(p, 1).equipped);
        EXPECT_FALSE(rifle(p, 0).equipped);
        EXPECT_EQ(rifle(p, 1).stock_lvl, 2);
        EXPECT_EQ(m.wpnInArrayEquippedID, 1);
        EXPECT_EQ(m.scopeID.value_or(""), "The Professional");
        // The handed-over purchase has to be cleared once it is granted, or a later "noBucks"
        // popup could finish it a second time.
        EXPECT_FALSE(m.shortfallPurchase) << "the handed-over purchase is finished";

        p.tap("root.screens_weapons.back_btn");
        p.advanceFrames(2);
        p.tap("root.screens_weapons.backWorld_btn");
        p.advanceFrames(2);
        ASSERT_EQ(m.currentFrameLabel().value_or(""), "safehouse");
        p.startMission();
        p.advanceFrames(60);
        // The mission's own figures are read only after it has started and run for a while, which
        // shows that the equipped rifle and its raised stock reach play and not just the shop's
        // panel.
        EXPECT_EQ(m.wpn_power, 13);
        EXPECT_EQ(m.wpn_stability, 30);
        EXPECT_EQ(m.wpn_maxZoom, 20);
        EXPECT_EQ(m.wpn_firerate, 90);
        EXPECT_EQ(m.wpn_recoil, 25);
        EXPECT_EQ(m.wpn_magSize, 2);
        auto* reticle = dynamic_cast<platform::MovieClip*>(m.getChildByName("reticle_holder"));
        ASSERT_TRUE(reticle);
        EXPECT_EQ(reticle->child<platform::MovieClip>("reticle_mc").currentFrameLabel().value_or(""),
                  "The Professional");
    }
    GameTestPlayer again(options);
    again.runToHub();
    EXPECT_TRUE(rifle(again, 1).owned);
    EXPECT_TRUE(rifle(again, 1).equipped);
    EXPECT_EQ(rifle(again, 1).stock_lvl, 2);
    EXPECT_EQ(again.main().wpnInArrayEquippedID, 1);
}

// Confirming in either currency with a balance equal to the price, one short
// and far above.
TEST(RifleShop, ConfirmPaysOrOpensTheShortfallOfItsCurrency) {
    struct Case {
        const char* button;
        int balance;
        bool pays;
        const char* shortfall;
        int shortfallValue;
    };
    // Prices are 80 gold or 8025 bucks, so 79 and 8024 are the closest balances that fail.
    // "noBucks" is given the full price of 8025 although only 1 is missing, as the popup works out
    // the difference itself; "noGold" is given 0.
    const std::vector<Case> cases = {
        {"purchaseWgold_btn", 80, true, "", 0},       {"purchaseWgold_btn", 79, false, "noGold", 0},
        {"purchaseWgold_btn", 5000, true, "", 0},     {"purchase_btn", 8025, true, "", 0},
        {"purchase_btn", 8024, false, "noBucks", 8025}, {"purchase_btn", 90000, true, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " with " + std::to_string(c.balance));
        GameTestPlayer p;
        p.runToHub();
        MainTimeline& m = p.main();
        const bool gold = std::string(c.button) == "purchaseWgold_btn";
        (gold ? m.gold : m.money) = c.balance;
        // Noted after the tested balance is set, so that a payment taken from the wrong currency
        // shows up as a change here.
        const int otherBefore = gold ? m.money : m.gold;
        screen_weapons_193& shop = enterArsenal(p);
        p.tap("root.screens_weapons.holder_menu.1");
        p.tap(std::string("root.screens_weapons.") + c.button);
        p.tap(std::string(kBox) + ".confirm_btn");
        EXPECT_EQ(shop.popup_confirm->currentFrameInTimeline(), 1) << "the box closes either way";
        const int paid = gold ? 80 : 8025;
        EXPECT_EQ(gold ? m.gold : m.money, c.pays ? c.balance - paid : c.balance);
        EXPECT_EQ(gold ? m.money : m.gold, otherBefore) << "the other currency is untouched";
        EXPECT_EQ(rifle(p, 1).owned, c.pays);
        // A paid rifle is equipped at once, moving the index from 0 to 1; a refused one leaves
        // rifle 0 equipped.
        EXPECT_EQ(m.wpnInArrayEquippedID, c.pays ? 1 : 0);
        EXPECT_EQ(popupKind(p), c.shortfall);
        if (!c.pays) {
            EXPECT_EQ(m.genericPopupValue, c.shortfallValue);
        }
        if (c.pays) {
            // The screen has to follow the purchase without another tap: the buy buttons give way
            // to the equip button on frame 2, its look for a rifle already equipped, and the
            // strip's mark turns to "true".
            EXPECT_FALSE(shop.purchase_btn->visible());
            EXPECT_FALSE(shop.purchaseWgold_btn->visible());
            EXPECT_TRUE(shop.btn_equip->visible());
            EXPECT_EQ(shop.btn_equip->currentFrameInTimeline(), 2);
            EXPECT_EQ(shop.holder_menu->child<longshot::btn_arsenalWpn>("1").ic_owned->currentFrameLabel(),
                      std::optional<std::string>("true"));
        }
    }
}

// Taps while the box is open (and while it tweens open) neither change nor
// repeat the purchase, and the success step is spent afterwards.
TEST(RifleShop, APurchaseIsPaidAndGrantedOnce) {
    GameTestPlayer p;
    p.runToHub();
    MainTimeline& m = p.main();
    m.gold = 1000;
    screen_weapons_193& shop = enterArsenal(p);
    p.tap("root.screens_weapons.holder_menu.1");
    p.tap("root.screens_weapons.purchaseWgold_btn");
    // During the opening tween, then when open: another rifle, the buy
    // button and the back button are under the box's cover.
    p.tap("root.screens_weapons.holder_menu.3");
    // No frame has passed since the box was asked for, so these two taps fall into its opening.
    // The 20 frames that follow let it open fully before the next pair.
    p.tap("root.screens_weapons.purchaseWgold_btn");
    p.advanceFrames(20);
    p.tap("root.screens_weapons.holder_menu.5");
    p.tap("root.screens_weapons.back_btn");
    EXPECT_EQ(shop.currentFrameLabel().value_or(""), "arsenal");
    // A rifle chosen behind the box by code does not change what it sells.
    shop.wpnID = "9";
    // With the shop now pointing at rifle 9 for 1 gold, a box that read these fields on confirming
    // would leave 999 gold and grant the wrong rifle. It must use what it noted on opening: 1000 -
    // 80 = 920. A second payment by the double click would leave 840.
    shop.itemPrice = 1;
    doubleClick(p, std::string(kBox) + ".confirm_btn");
    EXPECT_EQ(m.gold, 920);
    EXPECT_TRUE(rifle(p, 1).owned);
    EXPECT_FALSE(rifle(p, 9).owned);
    EXPECT_FALSE(rifle(p, 3).owned);
    EXPECT_EQ(m.wpnInArrayEquippedID, 1);
    // Calling the success step by hand, with no purchase waiting, must grant and equip nothing.
    m.purchaseSuccess(false, 0);  // spent: a no-op
    EXPECT_EQ(m.wpnInArrayEquippedID, 1);
    EXPECT_FALSE(shop.popup_confirm->pending());
}

// The upgrade box too must keep the part and level it opened with, whatever is tapped or set
// behind it. Scope level 2 costs 400, so 99600 bucks remain, the scope stands at 2 and the stock
// stays at 1.
TEST(RifleShop, AnUpgradeGrantsTheLevelTheBoxOpenedFor) {
    GameTestPlayer p;
    p.runToHub();
    MainTimeline& m = p.main();
    m.money = 100000;
    screen_weapons_193& shop = enterUpgrades(p);
    p.tap("root.screens_weapons.holder_menu.scope_btn");
    p.tap("root.screens_weapons.purchase_btn");
    p.tap("root.screens_weapons.holder_menu.stock_btn");  // under the cover
    shop.leveltobebought = 4;                               // and by code
    p.tap(std::string(kBox) + ".confirm_btn");
    EXPECT_EQ(rifle(p, 0).scope_lvl, 2);
    EXPECT_EQ(rifle(p, 0).stock_lvl, 1);
    EXPECT_EQ(m.money, 100000 - 400);
    // The buy button goes away after a purchase and comes back only when a part is chosen again.
    EXPECT_FALSE(shop.purchase_btn->visible());
    // The next tap offers the following level, and the save holds the new one.
    p.tap("root.screens_weapons.holder_menu.scope_btn");
    // Level 3 costs 475 bucks or 4 gold. The direct gold price is cut down (475 / 100 = 4), unlike
    // the "noBucks" top-up, which rounds up; the two must not share one formula.
    EXPECT_EQ(shop.leveltobebought, 3);
    EXPECT_EQ(text(*shop.purchase_btn, "price_txt"), "475");
    EXPECT_EQ(text(*shop.purchaseWgold_btn, "price_txt"), "4");
}

// "noBucks" asks the missing bucks in gold rounded up, and finishes only the
// purchase the box handed it.
TEST(RifleShop, NoBucksRoundsUpAndFinishesTheHandedPurchaseOnce) {
    struct Case {
        int missing;
        int gold;
    };
    // The pairs sit around the rounding step: 100 missing bucks still cost 1 gold, 101 already
    // cost 2, and 350 cost 4.
    for (const Case& c : std::vector<Case>{{1, 1}, {100, 1}, {101, 2}, {350, 4}}) {
        SCOPED_TRACE(c.missing);
        GameTestPlayer p;
        p.runToHub();
        MainTimeline& m = p.main();
        // For 350 missing the player holds 300 of the 650 bucks and exactly 4 gold. Both balances
        // must end at 0, so the part of the last gold piece that was not needed is not paid out as
        // bucks.
        m.money = 650 - c.missing;  // the Huntsman's stock level 2
        m.gold = c.gold;            // exactly enough
        enterUpgrades(p);
        p.tap("root.screens_weapons.holder_menu.stock_btn");
        p.tap("root.screens_weapons.purchase_btn");
        p.tap(std::string(kBox) + ".confirm_btn");
        p.advanceFrames(10);
        ASSERT_EQ(popupKind(p), "noBucks");
        EXPECT_EQ(p.main().genericPopup1->genericPopupContent->price_txt->text(), std::to_string(c.gold));
        // The second click arrives after the gold is gone and the purchase has been finished. It
        // must neither charge nor grant again, nor open another popup, which the empty kind below
        // confirms.
        doubleClick(p, "root.genericPopup1.genericPopupContent.confirm_btn");
        EXPECT_EQ(m.money, 0);
        EXPECT_EQ(m.gold, 0);
        EXPECT_EQ(rifle(p, 0).stock_lvl, 2);
        EXPECT_EQ(popupKind(p), "");
    }
}

TEST(RifleShop, NoBucksWithoutAHandedPurchaseChangesNothing) {
    GameTestPlayer p;
    p.runToHub();
    MainTimeline& m = p.main();
    m.money = 10;
    m.gold = 50;
    // Opened directly, so no box has handed over a purchase. The gold would be just enough: 5000 -
    // 10 = 4990 missing bucks cost 50 gold. Unchanged balances therefore come from the absent
    // purchase and not from a shortage; the popup simply closes.
    m.genericPopup("noBucks", 5000);
    p.advanceFrames(10);
    p.tap("root.genericPopup1.genericPopupContent.confirm_btn");
    EXPECT_EQ(m.money, 10);
    EXPECT_EQ(m.gold, 50);
    EXPECT_EQ(popupKind(p), "");
}

// With both balances at 0 the stock level is 650 bucks short, which would take 7 gold. Confirming
// "noBucks" must then lead on to "noGold", and the waiting purchase is forgotten so that nothing
// can grant it later.
TEST(RifleShop, NoBucksShortOfGoldMovesToNoGoldAndDropsThePurchase) {
    GameTestPlayer p;
    p.runToHub();
    MainTimeline& m = p.main();
    m.money = 0;
    m.gold = 0;
    enterUpgrades(p);
    p.tap("root.screens_weapons.holder_menu.stock_btn");
    p.tap("root.screens_weapons.purchase_btn");
    p.tap(std::string(kBox) + ".confirm_btn");
    p.advanceFrames(10);
    p.tap("root.genericPopup1.genericPopupContent.confirm_btn");
    // The popup changes its kind, and the new one needs frames of its own before it is read.
    p.advanceFrames(10);
    EXPECT_EQ(popupKind(p), "noGold");
    EXPECT_FALSE(m.shortfallPurchase);
    EXPECT_EQ(m.money, 0);
    EXPECT_EQ(m.gold, 0);
    EXPECT_EQ(rifle(p, 0).stock_lvl, 1);
}

TEST(RifleShop, ArsenalStripHoldsTenNamedButtonsWithTheirMarks) {
    GameTestPlayer p;
    p.runToHub();
    // Set before the arsenal is entered, so the strip is built with this mark. Rifle 0 counts as
    // owned from the start, which is why two buttons are expected to show "true".
    rifle(p, 4).owned = true;
    screen_weapons_193& shop = enterArsenal(p);
    for (int i = 0; i < 10; ++i) {
        auto& button = shop.holder_menu->child<longshot::btn_arsenalWpn>(std::to_string(i));
        EXPECT_EQ(button.x(), 300.0 * i);
        EXPECT_EQ(button.name_txt->text(), rifle(p, i).name);
        EXPECT_EQ(button.ic_owned->currentFrameLabel().value_or(""), (i == 0 || i == 4) ? "true" : "false");
        EXPECT_FALSE(button.ic_lock->visible());
    }
    EXPECT_TRUE(shop.btn_equip->visible()) << "the equipped rifle shows the equipped look";
    EXPECT_EQ(shop.btn_equip->currentFrameInTimeline(), 2);
    // An equipped rifle keeps its equip button only as a sign: frame 2 carries no click listener,
    // so it cannot be equipped again.
    EXPECT_FALSE(shop.btn_equip->hasEventListener(MouseEvent::CLICK));
    EXPECT_FALSE(shop.purchase_btn->visible());
}

TEST(RifleShop, ArsenalButtonStatesFollowTheRecord) {
    struct Case {
        bool locked, owned, equipped;
        bool buy, equip, lock;
        int equipFrame;
    };
    // The rows fix which flag wins. A lock hides everything else, even on an owned rifle; an
    // unowned rifle is for sale; an owned one gets the equip button, frame 1 to equip and frame 2
    // when equipped. Equipped without owned shows no button at all. An equipFrame of 0 means that
    // the frame is not compared.
    const std::vector<Case> cases = {
        {true, true, false, false, false, true, 0},  {false, false, false, true, false, false, 0},
        {false, true, false, false, true, false, 1}, {false, true, true, false, true, false, 2},
        {false, false, true, false, false, false, 0},
    };
    for (const Case& c : cases) {
        GameTestPlayer p;
        p.runToHub();
        screen_weapons_193& shop = enterArsenal(p);
        // Changed after the strip was built but before the tap, so the buttons must be worked out
        // from the record at each choice and not remembered from entering.
        rifle(p, 1).lockedFromBeginning = c.locked;
        rifle(p, 1).owned = c.owned;
        rifle(p, 1).equipped = c.equipped;
        p.tap("root.screens_weapons.holder_menu.1");
        EXPECT_EQ(shop.purchase_btn->visible(), c.buy);
        EXPECT_EQ(shop.purchaseWgold_btn->visible(), c.buy);
        EXPECT_EQ(shop.btn_equip->visible(), c.equip);
        EXPECT_EQ(shop.btn_locked->visible(), c.lock);
        if (c.buy) {
            EXPECT_EQ(text(*shop.purchase_btn, "price_txt"), "8025");
            // The gold button's price field is price2_txt here, while the upgrades screen uses
            // price_txt on the same button.
            EXPECT_EQ(text(*shop.purchaseWgold_btn, "price2_txt"), "80");
        }
        if (c.equip) {
            EXPECT_EQ(shop.btn_equip->currentFrameInTimeline(), c.equipFrame);
        }
        // Only frame 1 may listen. The check also runs for hidden buttons, so a listener left over
        // from the rifle shown on entry would be noticed.
        EXPECT_EQ(shop.btn_equip->hasEventListener(MouseEvent::CLICK), c.equipFrame == 1);
        EXPECT_EQ(shop.wpn_holder->colorTransform().isIdentity(), !c.locked) << "a locked rifle is a silhouette";
    }
}

// The weapon tables are indexed by level, so [1] is the first level and [3] the highest one sold.
// The length of a full bar is taken from equipped rifle 0, the written maximum from chosen rifle
// 3, and the previewed value from rifle 3 at level 1.
TEST(RifleShop, PreviewTakesFullBarsFromTheEquippedAndMaximaFromTheChosen) {
    GameTestPlayer p;
    p.runToHub();
    MainTimeline& m = p.main();
    enterArsenal(p);
    p.tap("root.screens_weapons.holder_menu.3");
    const longshot::Weapon& e = rifle(p, 0);
    const longshot::Weapon& r = rifle(p, 3);
    EXPECT_EQ(m.val_power_Max, e.wpn_powerArray[3]);
    EXPECT_EQ(m.val_stability_Max, e.wpn_stabilityArray[3]);
    EXPECT_EQ(m.val_power_MaxText, r.wpn_powerArray[3]);
    EXPECT_EQ(m.val_power_sim, r.wpn_powerArray[1]);
    // The fire rate is turned round for display, so that a smaller table value gives a longer bar:
    // 10 would show as 90.
    EXPECT_EQ(m.val_firerate_sim, 100 - r.wpn_firerateArray[1]);
    EXPECT_EQ(m.val_magSize_sim, r.wpn_magSizeArray[1]);
}

TEST(RifleShop, EquippingMovesTheOneEquippedFlagAndSurvivesLeaving) {
    GameTestPlayer p;
    p.runToHub();
    rifle(p, 3).owned = true;
    screen_weapons_193& shop = enterArsenal(p);
    p.tap("root.screens_weapons.holder_menu.3");
    p.tap("root.screens_weapons.btn_equip");
    int equipped = 0;
    // All rifles are counted, because checking rifle 3 alone would miss a flag left behind on
    // rifle 0.
    for (const auto& w : *p.main().wpnObjectArray) equipped += w->equipped ? 1 : 0;
    EXPECT_EQ(equipped, 1);
    EXPECT_TRUE(rifle(p, 3).equipped);
    EXPECT_EQ(p.main().wpnInArrayEquippedID, 3);
    p.tap("root.screens_weapons.back_btn");
    p.advanceFrames(2);
    p.tap("root.screens_weapons.arsenal_btn");
    p.advanceFrames(2);
    // On coming back the arsenal opens on the equipped rifle, not on the first one.
    EXPECT_EQ(shop.wpnID.value_or(""), "3");
    EXPECT_EQ(shop.btn_equip->currentFrameInTimeline(), 2);
}

TEST(RifleShop, LeavingTheArsenalRemovesEveryListener) {
    GameTestPlayer p;
    p.runToHub();
    screen_weapons_193& shop = enterArsenal(p);
    // The strip, one of its buttons and the back button are held by shared pointers before
    // leaving, so they can still be asked about their listeners once the screen has dropped them.
    auto strip = shop.holder_menu.shared();
    auto button = std::static_pointer_cast<platform::MovieClip>(strip->sharedChild(strip->getChildByName("2")));
    auto back = shop.back_btn.shared();
    p.tap("root.screens_weapons.back_btn");
    p.advanceFrames(2);
    EXPECT_FALSE(strip->hasEventListener(MouseEvent::MOUSE_DOWN));
    EXPECT_FALSE(button->hasEventListener(MouseEvent::CLICK));
    EXPECT_FALSE(back->hasEventListener(MouseEvent::CLICK));
    // Frame 1 is the desk, whose own buttons must be listening again after the arsenal's have been
    // let go.
    EXPECT_EQ(shop.currentFrameInTimeline(), 1);
    EXPECT_TRUE(shop.arsenal_btn->hasEventListener(MouseEvent::CLICK));
}

// Every rifle's parts: levels 2 and 3 are sold at their list prices (gold
// truncated), level 3 offers nothing, a chest's level 4 is maxed out.
TEST(RifleShop, PartPricesAndLevelsOverEveryRifle) {
    GameTestPlayer p;
    p.runToHub();
    MainTimeline& m = p.main();
    screen_weapons_193& shop = enterUpgrades(p);
    // Member pointers tie each button to its level field and price table, so one loop body can
    // serve all four parts.
    struct Part {
        const char* button;
        int longshot::Weapon::*level;
        longshot::Weapon::Table longshot::Weapon::*prices;
    };
    const Part parts[] = {{"stock_btn", &longshot::Weapon::stock_lvl, &longshot::Weapon::stockPrice},
                          {"frame_btn", &longshot::Weapon::frame_lvl, &longshot::Weapon::framePrice},
                          {"scope_btn", &longshot::Weapon::scope_lvl, &longshot::Weapon::scopePrice},
                          {"mag_btn", &longshot::Weapon::mag_lvl, &longshot::Weapon::magPrice}};
    for (int index = 0; index < 10; ++index) {
        m.wpnInArrayEquippedID = index;
        // The screen stays open while the rifle changes, so its own index has to be set along with
        // the main timeline's; normally entering the screen would take care of it.
        shop.wpnEqId = index;
        longshot::Weapon& w = rifle(p, index);
        for (const Part& part : parts) {
            SCOPED_TRACE(w.name + " " + part.button);
            for (int level = 1; level <= 4; ++level) {
                w.*part.level = level;
                p.tap(std::string("root.screens_weapons.holder_menu.") + part.button);
                const std::string bucks = text(*shop.purchase_btn, "price_txt");
                const std::string gold = text(*shop.purchaseWgold_btn, "price_txt");
                if (level <= 2) {
                    // The price is that of the next level: a part at level 1 reads entry 2, a part
                    // at level 2 reads entry 3. Higher levels never reach this line.
                    const int price = (w.*part.prices)[level + 1];
                    EXPECT_EQ(bucks, std::to_string(price));
                    EXPECT_EQ(gold, std::to_string(price / 100));
                    EXPECT_EQ(shop.purchase_btn->currentFrameInTimeline(), 1);
                    EXPECT_EQ(shop.purchaseWgold_btn->currentFrameInTimeline(), 2);
                } else if (level == 3) {
                    EXPECT_EQ(bucks, "");
                    EXPECT_EQ(shop.purchase_btn->currentFrameInTimeline(), 3);
                    EXPECT_EQ(shop.purchaseWgold_btn->currentFrameInTimeline(), 3);
                } else {
                    EXPECT_EQ(bucks, "MAXED OUT");
                    EXPECT_EQ(gold, "MAXED OUT");
                    EXPECT_EQ(shop.leveltobebought, 4);
                }
                if (level >= 3) {
                    // From level 3 on the tap must do nothing. The box resting on frame 1 is the
                    // closed box.
                    p.tap("root.screens_weapons.purchase_btn");
                    EXPECT_EQ(shop.popup_confirm->currentFrameInTimeline(), 1) << "nothing is sold above level 3";
                }
            }
            // Back to level 1, so the next part is tested on a rifle whose other parts are all at
            // their first level.
            w.*part.level = 1;
        }
    }
}

TEST(RifleShop, SwitchingPartsLeavesOneBuyHandler) {
    GameTestPlayer p;
    p.runToHub();
    p.main().money = 100000;
    screen_weapons_193& shop = enterUpgrades(p);
    p.tap("root.screens_weapons.holder_menu.stock_btn");
    p.tap("root.screens_weapons.holder_menu.frame_btn");
    p.tap("root.screens_weapons.purchase_btn");
    // The box's frame label names the part it sells. A handler left from the first choice would
    // open it for the stock as well, so "frame" shows that choosing a part replaces the previous
    // handler.
    EXPECT_EQ(shop.popup_confirm->currentFrameLabel().value_or(""), "frame");
}

// The stat panel: equipped fills, a gain, a loss and the magazine colours.
TEST(RifleShop, StatPanelShowsGainsAndLosses) {
    GameTestPlayer p;
    p.runToHub();
    MainTimeline& m = p.main();
    // Raised before the shop is entered, which makes the current power equal to the table's
    // highest sold value: the text reads the same number twice and the bar is at full scale.
    rifle(p, 0).frame_lvl = 3;
    screen_weapons_193& shop = enterShop(p);
    auto& stats = *shop.stats_mc;
    const longshot::Weapon& w = rifle(p, 0);
    EXPECT_EQ(text(stats, "power_txt"), std::to_string(w.wpn_powerArray[3]) + "/" + std::to_string(w.wpn_powerArray[3]));
    EXPECT_EQ(stats.child<platform::MovieClip>("power_bar").scaleX(), 1);
    for (const char* name : {"statdiff_power_txt", "statdiff_magSize_txt"}) EXPECT_EQ(text(stats, name), "");

    // A lower power and a bigger magazine.
    m.val_power_sim = w.wpn_powerArray[1];
    m.val_power_Max = w.wpn_powerArray[3];
    m.val_power_MaxText = w.wpn_powerArray[3];
    m.val_magSize_sim = static_cast<int>(m.wpn_magSize) + 1;
    // The panel draws from the val_ fields, so they must all be set before this call.
    shop.simulateUIwithStats();
    // A loss keeps its minus sign and shows the red bar in place of the normal one, while a gain
    // is written with a plus and colours the number green.
    EXPECT_EQ(text(stats, "statdiff_power_txt"), std::to_string(w.wpn_powerArray[1] - w.wpn_powerArray[3]));
    EXPECT_TRUE(stats.child<platform::MovieClip>("redpower_barsim").visible());
    EXPECT_FALSE(stats.child<platform::MovieClip>("power_barsim").visible());
    EXPECT_EQ(text(stats, "statdiff_magSize_txt"), "+1");
    EXPECT_EQ(stats.child<platform::TextField>("magSize_txt").textColor(), 0x00FF00u);
    // The bar glides to its new length, so its scale is compared only after 600 ms; it ends at the
    // previewed power divided by the maximum.
    p.advanceMs(600);
    EXPECT_NEAR(stats.child<platform::MovieClip>("power_bar").scaleX(),
                double(w.wpn_powerArray[1]) / w.wpn_powerArray[3], 1e-9);
}

TEST(RifleShop, RiflePictureReturnsToItsRestAfterPreviewsAndAPurchase) {
    GameTestPlayer p;
    p.runToHub();
    p.main().money = 100000;
    screen_weapons_193& shop = enterShop(p);
    // The resting place is measured on the desk, before any preview has moved the picture.
    const double rest = shop.wpn_holder->x();
    p.tap("root.screens_weapons.upgrades_btn");
    p.advanceFrames(2);
    // The taps come only three frames apart. If each preview took the picture's present place as
    // its rest, the error would grow with every tap and show in the final comparison.
    for (int k = 0; k < 5; ++k) {
        p.tap("root.screens_weapons.holder_menu.stock_btn");
        p.advanceFrames(3);
    }
    p.tap("root.screens_weapons.purchase_btn");
    p.tap(std::string(kBox) + ".confirm_btn");
    // Long enough for both the slide and the 1000 ms shine to end.
    p.advanceMs(1200);
    EXPECT_DOUBLE_EQ(shop.wpn_holder->x(), rest);
    EXPECT_FALSE(shop.spinShine->visible()) << "the shine ends after 1000 ms";
    EXPECT_TRUE(shop.wpn_holder->colorTransform().isIdentity());
}

TEST(RifleShop, DeskEnteredTwiceKeepsOneListenerAndTheSameLayout) {
    GameTestPlayer::Options options;
    options.device = "iPhoneX";
    GameTestPlayer p(options);
    p.runToHub();
    screen_weapons_193& shop = enterShop(p);
    // The layout is shifted for this wide device on each entry. Shifting from the present position
    // instead of a fixed one would give the right numbers in the first round and wrong ones in the
    // second.
    for (int k = 0; k < 2; ++k) {
        p.tap("root.screens_weapons.upgrades_btn");
        p.advanceFrames(2);
        EXPECT_EQ(shop.back_btn->x(), -590);
        EXPECT_EQ(shop.purchaseWgold_btn->x(), 297);
        EXPECT_EQ(shop.purchase_btn->x(), 506);
        p.tap("root.screens_weapons.back_btn");
        p.advanceFrames(2);
    }
    EXPECT_EQ(shop.backWorld_btn->x(), -590);
    EXPECT_EQ(shop.stats_mc->x(), 488);
    EXPECT_EQ(shop.wpn_holder->x(), -150);
    EXPECT_EQ(shop.wpn_holder->scaleX(), 1.2);
    EXPECT_FALSE(p.main().blackSquare_left->visible());
    // One listener: a single tap leaves the desk once.
    p.tap("root.screens_weapons.arsenal_btn");
    EXPECT_EQ(shop.currentFrameLabel().value_or(""), "arsenal");
    EXPECT_EQ(shop.btn_equip->x(), 506);
}

}  // namespace
