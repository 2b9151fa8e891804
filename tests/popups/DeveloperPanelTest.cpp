#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "classes/Weapon.h"
#include "classes/WeaponHandler.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"
#include "platform/value/NumberFormat.h"
#include "platform/value/ValueArray.h"
#include "popups/PopupTestSupport.h"
#include "support/TempDir.h"

namespace developer_panel_tests {

using longshot::MainTimeline;
using platform::Value;
using popup_tests::kindOnScreen;
using popup_tests::pressCover;
using testing_support::GameTestPlayer;

const std::string kPanel = "root.genericPopup1.genericPopupContent.";

GameTestPlayer::Options devOptions() {
    GameTestPlayer::Options o;
    o.dev = true;
    return o;
}

longshot::genericPopupContent_6& openPanel(GameTestPlayer& p) {
    p.main().genericPopup("debug", 0);
    p.advanceFrames(10);
    return *popup_tests::holderOf(p).genericPopupContent;
}

// The centre of a control of the panel, on the stage.
platform::Point centreOf(GameTestPlayer& p, const std::string& name) {
    auto& content = *popup_tests::holderOf(p).genericPopupContent;
    auto* control = content.getChildByName(name);
    const platform::Rectangle r = control->getBounds(p.main().stage());
    return {r.x + r.width / 2, r.y + r.height / 2};
}

// Holds a button for `frames` displayed frames, then releases it over
// itself (or away from every button).
void hold(GameTestPlayer& p, const std::string& name, int frames, bool releaseOver = true) {
    const platform::Point at = centreOf(p, name);
    p.mouseDown(at.x, at.y);
    p.advanceFrames(frames);
    if (releaseOver) p.mouseUp(at.x, at.y);
    else p.mouseUp(1100, 620);
}

// Without developer mode the panel never shows, by the launcher or by a link;
// with it, a link still cannot open it.
TEST(DeveloperPanel, OnlyInDeveloperModeAndNeverByALink) {
    for (const bool dev : {false, true}) {
        SCOPED_TRACE(dev ? "dev" : "player");
        GameTestPlayer::Options o;
        o.dev = dev;
        o.invokeLink = "example://?popup=debug";
        GameTestPlayer p(o);
        p.runToHub();
        p.advanceFrames(10);
        EXPECT_EQ(kindOnScreen(p), "");
        p.main().genericPopup("debug", 0);
        p.advanceFrames(10);
        EXPECT_EQ(kindOnScreen(p), dev ? "debug" : "");
    }
}

// The counters: one step per frame while held, the bound tested before
// each step, bucks stopping at 0.
TEST(DeveloperPanel, CountersStepWhileHeldWithinTheirBounds) {
    struct Case {
        std::string button;
        std::function<void(MainTimeline&)> set;
        int frames;
        std::function<double(MainTimeline&)> read;
        double expected;
        std::string text;  // the text field showing it ("" for none)
    };
    auto dealer = [](std::size_t i) { return [i](MainTimeline& m) { return m.dprogressArray.at(i).toNumber(); }; };
    auto setDealer = [](std::size_t i, double v) {
        return [i, v](MainTimeline& m) { m.dprogressArray.set(i, Value(v)); };
    };
    auto money = [](MainTimeline& m) { return double(m.money); };
    auto energy = [](MainTimeline& m) { return m.energy.toNumber(); };
    auto story = [](MainTimeline& m) { return double(m.totalProgress); };
    const std::vector<Case> cases = {
        {"plus_mprogress_btn", setDealer(0, 0), 5, dealer(0), 5, "mprogress1_txt"},
        {"plus_mprogress_btn", setDealer(0, 21), 5, dealer(0), 23, "mprogress1_txt"},
        {"minus_mprogress_btn", setDealer(0, 2), 5, dealer(0), 0, "mprogress1_txt"},
        {"plus_mprogress2_btn", setDealer(1, 17), 5, dealer(1), 18, "mprogress2_txt"},
        {"minus_mprogress2_btn", setDealer(1, 0), 5, dealer(1), 0, "mprogress2_txt"},
        {"plus_totalProgress_btn", [](MainTimeline& m) { m.totalProgress = 40; }, 30, story, 70,
         "totalProgress_txt"},
        {"minus_totalProgress_btn", [](MainTimeline& m) { m.totalProgress = 3; }, 5, story, 0, "totalProgress_txt"},
        {"money_btn_plus", [](MainTimeline& m) { m.money = 9999999 - 50; }, 5, money, 9999999 + 50, "money_txt"},
        {"money_btn_minus", [](MainTimeline& m) { m.money = 250; }, 5, money, 0, "money_txt"},
        {"money_btn_minus", [](MainTimeline& m) { m.money = 50; }, 5, money, 0, "money_txt"},
        {"energy_btn_plus", [](MainTimeline& m) { m.energy = Value(10); }, 5, energy, 10, "energy_txt"},
        {"energy_btn_plus", [](MainTimeline& m) { m.energy = Value(7); }, 5, energy, 10, "energy_txt"},
        {"energy_btn_minus", [](MainTimeline& m) { m.energy = Value(2); }, 5, energy, 0, "energy_txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button + " -> " + std::to_string(c.expected));
        GameTestPlayer p(devOptions());
        p.runToHub();
        MainTimeline& m = p.main();
        c.set(m);
        auto& panel = openPanel(p);
        ASSERT_EQ(kindOnScreen(p), "debug");
        EXPECT_EQ(panel.totalMissionsCap, 23);
        EXPECT_EQ(panel.totalMissionsCap2, 18);
        hold(p, c.button, c.frames);
        EXPECT_EQ(c.read(m), c.expected);
        const auto* shown = static_cast<platform::TextField*>(panel.getChildByName(c.text));
        EXPECT_EQ(shown->text(), platform::NumberFormat::toString(c.expected));
        // Released: no further step.
        p.advanceFrames(5);
        EXPECT_EQ(c.read(m), c.expected);
    }
}

// The wanted counter moves by clicks, never below 0, and shows no text.
TEST(DeveloperPanel, WantedCounterMovesByClicks) {
    GameTestPlayer p(devOptions());
    p.runToHub();
    MainTimeline& m = p.main();
    m.dprogressArray.set(std::size_t{3}, Value(0));
    openPanel(p);
    p.tap(kPanel + "minus_mprogress3_btn");
    EXPECT_EQ(m.dprogressArray.at(3).toNumber(), 0);
    p.tap(kPanel + "plus_mprogress3_btn");
    p.tap(kPanel + "plus_mprogress3_btn");
    EXPECT_EQ(m.dprogressArray.at(3).toNumber(), 2);
}

// A release away from the buttons and the panel's close both end every
// repeat, the unbounded story repeat included.
TEST(DeveloperPanel, ARepeatEndsOnAnyReleaseAndOnClose) {
    GameTestPlayer p(devOptions());
    p.runToHub();
    MainTimeline& m = p.main();
    m.totalProgress = 0;
    openPanel(p);
    hold(p, "plus_totalProgress_btn", 4, /*releaseOver=*/false);
    EXPECT_EQ(m.totalProgress, 4);
    p.advanceFrames(10);
    EXPECT_EQ(m.totalProgress, 4);

    // Held while the panel closes by the cover: the repeat ends with it.
    const platform::Point at = centreOf(p, "plus_totalProgress_btn");
    p.mouseDown(at.x, at.y);
    p.advanceFrames(2);
    auto& content = *popup_tests::holderOf(p).genericPopupContent;
    content.cleanUpPopup();
    p.advanceFrames(10);
    EXPECT_EQ(m.totalProgress, 6);
    EXPECT_FALSE(m.stage()->hasEventListener(platform::Event::ENTER_FRAME) &&
                 m.stage()->hasEventListener(platform::MouseEvent::MOUSE_UP));
}

// The game reset writes a new game's counters and a fresh rifle catalogue:
// the hub works at once, and a restart reads the same game.
TEST(DeveloperPanel, GameResetLeavesAPlayableGame) {
    testing_support::TempDir dir;
    GameTestPlayer::Options o = devOptions();
    o.dataDir = dir.str();
    {
        GameTestPlayer p(o);
        p.runToHub();
        MainTimeline& m = p.main();
        m.money = 5;
        m.gold = 999;
        m.totalProgress = 12;
        m.power_ammo = 2;
        m.wpnObjectArray->at(1)->owned = true;
        m.wpnInArrayEquippedID = 1;
        auto& panel = openPanel(p);
        p.tap(kPanel + "resetGame_btn");
        EXPECT_EQ(panel.reset_txt->text(), "GAME RESET!");
        EXPECT_EQ(m.money, 1200);
        EXPECT_EQ(m.gold, 10);
        EXPECT_EQ(m.xp, 1);
        EXPECT_EQ(m.totalProgress, 0);
        EXPECT_EQ(m.power_ammo, 2) << "left alone";
        EXPECT_EQ(m.dprogressArray.asArray().size(), 4u);
        EXPECT_FALSE(m.termsAndppAccepted);
        EXPECT_EQ(m.wpnInArrayEquippedID, 0);
        ASSERT_EQ(m.wpnObjectArray->size(), 10u);
        EXPECT_FALSE(m.wpnObjectArray->at(1)->owned);
        pressCover(p);
        // The hub again: the equipped rifle's stats come from the fresh list.
        p.tap("root.btn_weapon");
        p.advanceFrames(2);
        p.tap("root.screens_weapons.backWorld_btn");
        p.advanceFrames(2);
        EXPECT_EQ(m.currentFrameLabel(), "safehouse");
        EXPECT_EQ(m.scopeID, "The Huntsman");
    }
    GameTestPlayer again(o);
    again.runToHub();
    EXPECT_EQ(again.main().money, 1200);
    EXPECT_EQ(again.main().dprogressArray.asArray().size(), 6u);
    EXPECT_FALSE(again.main().wpnObjectArray->at(1)->owned);
}

// The rifle reset and the gold action.
TEST(DeveloperPanel, RifleResetAndGoldAction) {
    GameTestPlayer p(devOptions());
    p.runToHub();
    MainTimeline& m = p.main();
    m.wpnObjectArray->at(3)->owned = true;
    m.wpnInArrayEquippedID = 3;
    const int gold = m.gold;
    openPanel(p);
    p.tap(kPanel + "btn_addGold");
    p.tap(kPanel + "btn_addGold");
    EXPECT_EQ(m.gold, gold + 2000);
    p.tap(kPanel + "resetWeapons_btn");
    EXPECT_EQ(m.wpnInArrayEquippedID, 0);
    ASSERT_EQ(m.wpnObjectArray->size(), 10u);
    EXPECT_FALSE(m.wpnObjectArray->at(3)->owned);
    p.tap(kPanel + "btn_setEnergyTime");
    EXPECT_EQ(m.energyCurrentTime, 30);
}

}  // namespace developer_panel_tests
