/*
 * Runs the spotter, breath and power power-ups inside a simulated mission and checks stocks,
 * buttons, popups and icons. A test builds a GameTestPlayer, enters a mission, writes its own
 * stocks and flags, then calls a powerup function on the main timeline or taps a control. Results
 * come from the main timeline's fields, the button clips, the generic popup and lastStackTrace, a
 * text trail naming functions that ran. The trail still holds names from earlier steps, so it has
 * to be emptied just before the step being observed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MainTimeline.h"
#include "mission/hud/powerup_btn_367.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/events/MouseEvent.h"
#include "platform/render/Renderer.h"
#include "platform/events/TouchEvent.h"
#include "popups/genericPopupHolder_4.h"
#include "support/GameTestPlayer.h"
#include "support/MissionRig.h"
#include "support/Screenshot.h"

namespace {

using longshot::MainTimeline;
using longshot::powerup_btn_367;
using platform::MovieClip;
using testing_support::GameTestPlayer;
using testing_support::enterMission;

// The slot is typed as a plain MovieClip, and the cast gives access to txt and ic_circle_plus. A
// reference cast throws std::bad_cast when the clip has another class, so a wrong button ends the
// test instead of yielding null.
powerup_btn_367& button(const platform::NamedChild<MovieClip>& slot) {
    return dynamic_cast<powerup_btn_367&>(*slot);
}

// The kind the generic popup shows, or "" while it is closed.
std::string popupOnScreen(MainTimeline& m) {
    auto* holder = m.genericPopup1.get();
    // A holder that is absent, rests on frame 1 or has no content counts as closed. The holder
    // test must stay first, because the other two dereference it.
    if (!holder || holder->currentFrameInTimeline() == 1 || !holder->genericPopupContent) return "";
    return holder->genericPopupContent->currentFrameLabel().value_or("");
}

// Call this right before the step under test. Otherwise a later find() could match a name left by
// entering the mission or by an earlier press.
void clearTrail(MainTimeline& m) {
    m.stackTraceCap = 0;
    m.lastStackTrace = std::string();
}
std::string trail(MainTimeline& m) { return m.lastStackTrace.value_or(""); }

// Writes the fields without redrawing anything. A test that reads a button must run
// powerup_ui_update or a powerup function afterwards.
void stock(MainTimeline& m, int spotter, int breath, int power) {
    m.spotter_ammo = spotter;
    m.breath_ammo = breath;
    m.power_ammo = power;
}

}  // namespace

// Frame 1 means the power-up can be used, and frame 2 means it is either used or empty. In the
// "mixed" row the spotter is free but has 0 left (frame 2), breath has 4 left but is used (frame
// 2), and power has 1 left and is free (frame 1).
TEST(PowerUps, ButtonsShowStocksFlagsAndRefillIcons) {
    struct Case {
        const char* name;
        int spotter, breath, power;
        bool spotterUsed, breathUsed, powerUsed;
        int spotterFrame, breathFrame, powerFrame;
    };
    const std::vector<Case> cases = {
        {"all full and free", 3, 10, 5, false, false, false, 1, 1, 1},
        {"all used", 2, 9, 4, true, true, true, 2, 2, 2},
        {"empty stocks", 0, 0, 0, false, false, false, 2, 2, 2},
        {"mixed", 0, 4, 1, false, true, false, 2, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameTestPlayer p;
        enterMission(p);
        MainTimeline& m = p.main();
        stock(m, c.spotter, c.breath, c.power);
        // The spotter has no flag named like the other two; aimBullseyeAssist doubles as its used
        // flag.
        m.aimBullseyeAssist = c.spotterUsed;
        m.breath_powerup_active = c.breathUsed;
        m.power_powerup_active = c.powerUsed;
        m.powerup_ui_update();
        struct Shown {
            powerup_btn_367& btn;
            int stock, max, frame;
        };
        // The constants 3, 10 and 5 are the full stocks, printed after the slash. Breath in the
        // "mixed" row must read "4/10".
        for (const Shown& s : {Shown{button(m.btn_powerup_spotter), c.spotter, 3, c.spotterFrame},
                               Shown{button(m.btn_powerup_breath), c.breath, 10, c.breathFrame},
                               Shown{button(m.btn_powerup_power), c.power, 5, c.powerFrame}}) {
            EXPECT_EQ(s.btn.txt->text(), std::to_string(s.stock) + "/" + std::to_string(s.max));
            // The plus icon follows the stock alone. The "all used" row is on frame 2 as well, but
            // its stocks of 2, 9 and 4 keep the icon hidden.
            EXPECT_EQ(s.btn.ic_circle_plus->visible(), s.stock == 0);
            EXPECT_EQ(s.btn.currentFrame(), s.frame);
        }
    }
}

TEST(PowerUps, SpotterSpendsOneChargeAndShowsTheBullseyeTwoSecondsLater) {
    GameTestPlayer p;
    enterMission(p);
    MainTimeline& m = p.main();
    // With a single charge, the first press spends the stock to 0 and the second press at the end
    // meets an empty one.
    stock(m, 1, 10, 5);
    m.aimBullseyeAssist = false;
    m.powerup_ui_update();
    clearTrail(m);

    m.powerup_spotterFunc();
    EXPECT_EQ(m.spotter_ammo, 0);
    EXPECT_TRUE(m.aimBullseyeAssist);
    auto& btn = button(m.btn_powerup_spotter);
    EXPECT_EQ(btn.txt->text(), "0/3");
    EXPECT_TRUE(btn.ic_circle_plus->visible());
    EXPECT_EQ(btn.currentFrameLabel().value_or(""), "active");
    EXPECT_EQ(m.anim_spotter_calc->currentFrame(), 2);
    EXPECT_TRUE(m.anim_spotter_calc->isPlaying());
    EXPECT_NE(m.setBullseyeAssistTimeout, 0u);

    // The two advances bracket the two-second mark: nothing may have run at 1960 ms, and the call
    // must be in the trail by 2020 ms. Keep the sum above 2000 if either step changes.
    p.advanceMs(1960);
    EXPECT_EQ(trail(m).find("setBullseyeAssist"), std::string::npos) << trail(m);
    p.advanceMs(60);
    EXPECT_NE(trail(m).find("setBullseyeAssist"), std::string::npos) << trail(m);

    // Empty now: the next press asks for a refill.
    m.powerup_spotterFunc();
    // The first press set the used flag, yet the popup still opens, so an empty stock counts for
    // more than a used power-up. With stock left, a repeated press is ignored, as
    // EachKindWorksOncePerMission shows.
    EXPECT_EQ(popupOnScreen(m), "refillPowerUp_spotter");
    EXPECT_EQ(m.genericPopupValue, 0);
}

TEST(PowerUps, SpotterDelayAfterTheTearDownDoesNothing) {
    GameTestPlayer p;
    enterMission(p);
    MainTimeline& m = p.main();
    stock(m, 2, 10, 5);
    m.aimBullseyeAssist = false;
    m.powerup_spotterFunc();
    // The test clears the flag without cancelling the pending timeout, so the delayed step itself
    // has to respect missionLive. Advancing 2100 ms goes past the moment it would have run.
    m.missionLive = false;
    clearTrail(m);
    p.advanceMs(2100);
    EXPECT_EQ(trail(m).find("setBullseyeAssist"), std::string::npos) << trail(m);
}

TEST(PowerUps, EachKindWorksOncePerMission) {
    GameTestPlayer p;
    enterMission(p);
    MainTimeline& m = p.main();
    stock(m, 3, 10, 5);
    m.aimBullseyeAssist = false;
    // A power of 200 makes the doubling visible as 400; a second doubling would show as 800. One
    // round in the magazine makes the refill visible too.
    m.wpn_power = 200;
    m.currentAmmo = 1;
    m.powerup_spotterFunc();
    m.powerup_breathFunc();
    m.powerup_powerFunc();
    EXPECT_EQ(m.wpn_power, 400);
    EXPECT_TRUE(m.breath_powerup_active);
    EXPECT_TRUE(m.power_powerup_active);
    EXPECT_EQ(m.currentAmmo, int(m.wpn_magSize)) << "power refills the magazine";
    EXPECT_TRUE(m.isFiring) << "with the reload's fire lock";

    // All three stocks are still above zero here, so it is the used flags that stop these presses.
    // The stocks stay one below their start at 2, 9 and 4, and no refill popup opens.
    m.powerup_spotterFunc();
    m.powerup_breathFunc();
    m.powerup_powerFunc();
    EXPECT_EQ(m.spotter_ammo, 2);
    EXPECT_EQ(m.breath_ammo, 9);
    EXPECT_EQ(m.power_ammo, 4);
    EXPECT_EQ(m.wpn_power, 400) << "a second press does nothing";
    EXPECT_EQ(popupOnScreen(m), "");
}

TEST(PowerUps, BreathStopsTheSwayUntilTheNextShot) {
    GameTestPlayer p;
    enterMission(p);
    MainTimeline& m = p.main();
    stock(m, 3, 10, 5);
    clearTrail(m);
    m.powerup_breathFunc();
    EXPECT_EQ(m.breath_ammo, 9);
    // The end of the sway is read from the trail, not measured on the camera.
    EXPECT_NE(trail(m).find("terminateStabilityTween"), std::string::npos) << trail(m);
    EXPECT_EQ(button(m.btn_powerup_breath).currentFrameLabel().value_or(""), "active");
    EXPECT_EQ(button(m.btn_powerup_breath).txt->text(), "9/10");
}

TEST(PowerUps, ButtonsTakeThePlatformsPress) {
    struct Case {
        const char* platform;
        const char* type;
    };
    for (const Case& c : std::vector<Case>{{"iOS", platform::TouchEvent::TOUCH_BEGIN},
                                           {"Adobe Windows", platform::MouseEvent::MOUSE_DOWN}}) {
        SCOPED_TRACE(c.platform);
        GameTestPlayer::Options o;
        // The platform has to be in the options before the player is built, since the test expects
        // a different press event for each one.
        o.platform = c.platform;
        GameTestPlayer p(o);
        enterMission(p);
        MainTimeline& m = p.main();
        stock(m, 3, 10, 5);
        // A breath flag left on would make the press do nothing, and the stock would stay at 10.
        m.breath_powerup_active = false;
        p.advanceFrames(130);  // the title card has gone
        EXPECT_TRUE(m.btn_powerup_breath->hasEventListener(c.type));
        m.btn_powerup_breath->setVisible(true);
        p.tap(*m.btn_powerup_breath);
        EXPECT_EQ(m.breath_ammo, 9);
    }
}

// The rows imply a price of 10 gold for the spotter and 5 for the other two: 25 leaves 15, and 7
// leaves 2. Having exactly the price is enough, as breath with 5 gold ends at 0. One gold short,
// the purchase is refused, and iAPon picks the popup that follows: noGoldMessage when true,
// iAPfail when false.
TEST(PowerUps, RefillPopupBuysTheStockWithGold) {
    struct Case {
        const char* kind;
        int gold;
        bool iAPon;
        int goldAfter;
        int stockAfter;
        const char* popupAfter;
    };
    const std::vector<Case> cases = {
        {"refillPowerUp_spotter", 25, false, 15, 3, ""},
        {"refillPowerUp_breath", 5, false, 0, 10, ""},
        {"refillPowerUp_power", 7, true, 2, 5, ""},
        {"refillPowerUp_spotter", 9, true, 9, 0, "noGoldMessage"},
        {"refillPowerUp_power", 4, false, 4, 0, "iAPfail"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " with " + std::to_string(c.gold) + " gold");
        GameTestPlayer p;
        enterMission(p);
        MainTimeline& m = p.main();
        stock(m, 0, 0, 0);
        m.gold = c.gold;
        m.iAPon = c.iAPon;
        m.powerup_ui_update();
        // Copied into a std::string so that the comparisons below compare text and not pointers.
        const std::string kind = c.kind;
        if (kind == "refillPowerUp_spotter") m.powerup_spotterFunc();
        if (kind == "refillPowerUp_breath") m.powerup_breathFunc();
        if (kind == "refillPowerUp_power") m.powerup_powerFunc();
        // This must be an ASSERT, because the tap below dereferences the popup's content.
        ASSERT_EQ(popupOnScreen(m), kind);
        p.advanceFrames(10);
        // Opening the popup may have left names in the trail. Emptying it here ties the save,
        // redraw and sound found below to the purchase.
        clearTrail(m);

        p.tap(*m.genericPopup1->genericPopupContent->buy_btn);
        EXPECT_EQ(m.gold, c.goldAfter);
        const int stockAfter = kind == "refillPowerUp_spotter"  ? m.spotter_ammo
                               : kind == "refillPowerUp_breath" ? m.breath_ammo
                                                                : m.power_ammo;
        EXPECT_EQ(stockAfter, c.stockAfter);
        EXPECT_EQ(popupOnScreen(m), c.popupAfter);
        const std::string crumbs = trail(m);
        // Looks for the terminator as first character, which selects the rows where the popup
        // closes because the purchase went through.
        if (*c.popupAfter == 0) {
            const size_t save = crumbs.find("saveGame");
            ASSERT_NE(save, std::string::npos) << crumbs;
            EXPECT_NE(crumbs.find("powerup_ui_update"), std::string::npos) << crumbs;
            // The search starts at the save's position, so a sound recorded before the save does
            // not satisfy it.
            EXPECT_NE(crumbs.find("playSound", save), std::string::npos) << "the purchase sound follows: " << crumbs;
            auto& btn = kind == "refillPowerUp_spotter"  ? button(m.btn_powerup_spotter)
                        : kind == "refillPowerUp_breath" ? button(m.btn_powerup_breath)
                                                         : button(m.btn_powerup_power);
            EXPECT_FALSE(btn.ic_circle_plus->visible());
            EXPECT_EQ(btn.currentFrame(), 1) << "available again";
        } else {
            EXPECT_EQ(crumbs.find("saveGame"), std::string::npos) << crumbs;
        }
    }
}

namespace {

// Whether a display object drawn from `symbol` lies anywhere under `object`.
bool holdsSymbol(const platform::DisplayObject& object, const std::string& symbol) {
    // The object itself is tested before its children, so a match at the root counts. The search
    // goes depth first and ends at the first match.
    if (object.className() == symbol) return true;
    const platform::DisplayObjectContainer* container = object.asContainer();
    // A leaf has no container view, which ends the recursion.
    if (!container) return false;
    for (const auto& child : container->children())
        if (holdsSymbol(*child, symbol)) return true;
    return false;
}

}  // namespace

// Each button carries its own kind's icon: the three buttons, drawn in the
// same state, differ where the icon is (above the stock text).
TEST(PowerUps, EachButtonShowsItsOwnIcon) {
    GameTestPlayer p;
    enterMission(p);
    MainTimeline& m = p.main();
    stock(m, 3, 10, 5);
    m.powerUpsON = true;
    // A hidden button would leave background in the picture, and the pixel comparison would then
    // say nothing about icons.
    for (MovieClip* btn : {m.btn_powerup_spotter.get(), m.btn_powerup_breath.get(), m.btn_powerup_power.get()})
        btn->setVisible(true);
    m.powerup_ui_update();
    platform::Renderer renderer;
    renderer.render(p.stage());
    struct Area {
        const char* kind;
        MovieClip* btn;
    };
    const std::vector<Area> areas = {{"spotter", m.btn_powerup_spotter.get()},
                                     {"breath", m.btn_powerup_breath.get()},
                                     {"power", m.btn_powerup_power.get()}};
    for (const Area& a : areas) EXPECT_TRUE(holdsSymbol(*a.btn, std::string("powerup_icon_") + a.kind)) << a.kind;
    // Starting j at i + 1 compares each pair once: spotter with breath, spotter with power, breath
    // with power.
    for (size_t i = 0; i < areas.size(); ++i) {
        for (size_t j = i + 1; j < areas.size(); ++j) {
            int differing = 0;
            // Offsets are taken from each button's own corner, so the same spot inside both
            // buttons is compared. The window is 40 rows by 56 columns, or 2240 pixels, and more
            // than 200 of them must differ, about 9 percent.
            for (int dy = 4; dy < 44; ++dy)
                for (int dx = 8; dx < 64; ++dx)
                    if (renderer.pixel(int(areas[i].btn->x()) + dx, int(areas[i].btn->y()) + dy) !=
                        renderer.pixel(int(areas[j].btn->x()) + dx, int(areas[j].btn->y()) + dy))
                        ++differing;
            EXPECT_GT(differing, 200) << areas[i].kind << " and " << areas[j].kind << " look alike";
        }
    }
}

// The refill popup of a kind shows that kind's icon, the one on its button.
TEST(PowerUps, RefillPopupsShowTheButtonsIcon) {
    for (const char* kind : {"spotter", "breath", "power"}) {
        SCOPED_TRACE(kind);
        GameTestPlayer p;
        enterMission(p);
        MainTimeline& m = p.main();
        stock(m, 0, 0, 0);
        const std::string k = kind;
        if (k == "spotter") m.powerup_spotterFunc();
        if (k == "breath") m.powerup_breathFunc();
        if (k == "power") m.powerup_powerFunc();
        p.advanceFrames(10);
        ASSERT_EQ(popupOnScreen(m), "refillPowerUp_" + k);
        EXPECT_TRUE(holdsSymbol(*m.genericPopup1->genericPopupContent, "powerup_icon_" + k));
        // Pictures are written when a screenshot folder is set; the checks do not depend on them.
        if (const std::string folder = testing_support::screenshotFolder(); !folder.empty())
            testing_support::writeScreenshot(p, folder, "refill-" + k + ".png");
        for (const char* other : {"spotter", "breath", "power"})
            if (k != other) {
                // Finding the right icon is not enough, since a popup holding all three would pass
                // that check too.
                EXPECT_FALSE(holdsSymbol(*m.genericPopup1->genericPopupContent, std::string("powerup_icon_") + other));
            }
    }
}
