#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MainTimeline.h"
#include "support/GameTestPlayer.h"
#include "support/Screenshot.h"
#include "weapons/anim_tutorialGuide2_105.h"
#include "weapons/screen_weapons_193.h"

namespace weapons_guide_tests {

using longshot::anim_tutorialGuide2_105;
using longshot::MainTimeline;
using platform::Value;
using testing_support::GameTestPlayer;

// A player whose second mission is won: the hub starts the guide.
void startGuide(GameTestPlayer& p) {
    MainTimeline& m = p.main();
    m.tutorialGuides = Value::object({{"firstMission", true},
                                      {"firstCityMapVisit", true},
                                      {"secondMissionCompleted", true},
                                      {"secondCityMapVisit", nullptr}});
    m.checkTutorialGuides();
    p.advanceFrames(1);
}

anim_tutorialGuide2_105* guideOf(GameTestPlayer& p) {
    auto* overlay = p.main().screen_tutorial.get();
    for (int i = 0; overlay && i < overlay->numChildren(); ++i)
        if (auto* guide = dynamic_cast<anim_tutorialGuide2_105*>(overlay->getChildAt(i))) return guide;
    return nullptr;
}

// The whole road for a new player: the rifle-shop step, the upgrades step, a
// part, the purchase, then the overlay is closed and the guide never returns.
TEST(WeaponsGuide, LeadsANewPlayerToAPartUpgradeThenCloses) {
    GameTestPlayer p;
    p.runToHub();
    MainTimeline& m = p.main();
    m.money = 5000;
    startGuide(p);
    anim_tutorialGuide2_105* guide = guideOf(p);
    ASSERT_TRUE(guide);
    EXPECT_FALSE(guide->mouseEnabled);
    EXPECT_FALSE(guide->mouseChildren);
    p.advanceFrames(300);
    EXPECT_EQ(guide->currentFrameInTimeline(), 273);
    EXPECT_FALSE(guide->isPlaying());

    p.tap("root.btn_weapon");
    p.advanceFrames(2);
    EXPECT_EQ(m.currentFrameLabel(), "weapons");
    EXPECT_EQ(guide->currentFrameInTimeline(), 289);
    p.tap("root.screens_weapons.upgrades_btn");
    p.advanceFrames(2);
    EXPECT_EQ(guide->currentFrameInTimeline(), 290);
    p.tap("root.screens_weapons.holder_menu.stock_btn");
    EXPECT_EQ(guide->currentFrameInTimeline(), 291);
    // A second part button does nothing more for the guide.
    p.tap("root.screens_weapons.holder_menu.frame_btn");
    EXPECT_EQ(guide->currentFrameInTimeline(), 291);
    p.tap("root.screens_weapons.purchase_btn");
    p.advanceFrames(1);
    EXPECT_EQ(m.screen_tutorial->currentFrameInTimeline(), 1);
    EXPECT_EQ(guideOf(p), nullptr);
    EXPECT_EQ(m.weaponsScreen()->popup_confirm->currentFrameLabel().value_or(""), "frame")
        << "the shop's own handler opened the confirmation";

    // Late clicks on the guide's controls and a hub entry do nothing more.
    p.tap("root.screens_weapons.popup_confirm.popup.exit_btn");
    p.advanceFrames(20);
    p.tap("root.screens_weapons.back_btn");
    p.advanceFrames(2);
    p.tap("root.screens_weapons.backWorld_btn");
    p.advanceFrames(2);
    EXPECT_EQ(m.currentFrameLabel(), "safehouse");
    EXPECT_EQ(m.screen_tutorial->currentFrameInTimeline(), 1);
    EXPECT_TRUE(Value::strictEquals(m.tutorialGuides.get("secondCityMapVisit"), true));
}

// The back button ends the guide in step 3 and in step 4.
TEST(WeaponsGuide, BackButtonEndsItInTheLastTwoSteps) {
    for (const bool afterPart : {false, true}) {
        SCOPED_TRACE(afterPart ? "step 4" : "step 3");
        GameTestPlayer p;
        p.runToHub();
        MainTimeline& m = p.main();
        startGuide(p);
        p.advanceFrames(300);
        p.tap("root.btn_weapon");
        p.advanceFrames(2);
        p.tap("root.screens_weapons.upgrades_btn");
        p.advanceFrames(2);
        if (afterPart) p.tap("root.screens_weapons.holder_menu.scope_btn");
        anim_tutorialGuide2_105* guide = guideOf(p);
        ASSERT_TRUE(guide);
        EXPECT_EQ(guide->currentFrameInTimeline(), afterPart ? 291 : 290);
        p.tap("root.screens_weapons.back_btn");
        p.advanceFrames(1);
        EXPECT_EQ(m.screen_tutorial->currentFrameInTimeline(), 1);
        EXPECT_EQ(m.weaponsScreen()->currentFrameInTimeline(), 1) << "the screen's own back still works";
    }
}

// On the tall iPhones the first step stops at 288 and the hand moves to its
// places in steps 2 and 4.
TEST(WeaponsGuide, TallIPhoneStopsAndHandPlaces) {
    GameTestPlayer::Options o;
    o.device = "iPhoneX";
    GameTestPlayer p(o);
    p.runToHub();
    MainTimeline& m = p.main();
    m.device = "iPhoneX";
    startGuide(p);
    p.advanceFrames(300);
    anim_tutorialGuide2_105* guide = guideOf(p);
    ASSERT_TRUE(guide);
    EXPECT_EQ(guide->currentFrameInTimeline(), 288);
    p.tap("root.btn_weapon");
    p.advanceFrames(2);
    EXPECT_EQ(guide->currentFrameInTimeline(), 289);
    EXPECT_EQ(guide->hand_mc->x(), 388);
    p.tap("root.screens_weapons.upgrades_btn");
    p.advanceFrames(2);
    p.tap("root.screens_weapons.holder_menu.mag_btn");
    EXPECT_EQ(guide->currentFrameInTimeline(), 291);
    EXPECT_EQ(guide->hand_mc->x(), 860);
}

// The drawn hand at or under `hand`: its registration point is the fingertip.
const platform::DisplayObject* drawnHand(const platform::DisplayObject* hand) {
    if (!hand || hand->className() == "tutorial_guideHand") return hand;
    const auto* box = dynamic_cast<const platform::DisplayObjectContainer*>(hand);
    for (int i = 0; box && i < box->numChildren(); ++i)
        if (const platform::DisplayObject* found = drawnHand(box->getChildAt(i))) return found;
    return nullptr;
}

// On both layouts the hand's fingertip lies inside the control each step
// names: the rifle-shop button, the upgrades button, the first part button
// and the purchase button. With LONGSHOT_SCREENSHOTS set, each step is saved.
TEST(WeaponsGuide, HandPointsAtTheNamedControlOnBothLayouts) {
    struct Step {
        const char* name;
        const char* control;
        const char* tapToReach;  // the tap that leads to this step, or null
    };
    const Step steps[] = {
        {"rifle-shop", "root.btn_weapon", nullptr},
        {"upgrades", "root.screens_weapons.upgrades_btn", "root.btn_weapon"},
        {"part", "root.screens_weapons.holder_menu.stock_btn", "root.screens_weapons.upgrades_btn"},
        {"purchase", "root.screens_weapons.purchase_btn", "root.screens_weapons.holder_menu.stock_btn"},
    };
    const std::string folder = testing_support::screenshotFolder();
    for (const std::string device : {"*", "iPhoneX"}) {
        SCOPED_TRACE("device " + device);
        GameTestPlayer::Options o;
        o.device = device;
        GameTestPlayer p(o);
        p.runToHub();
        MainTimeline& m = p.main();
        m.device = device;
        m.money = 5000;
        startGuide(p);
        p.advanceFrames(300);
        anim_tutorialGuide2_105* guide = guideOf(p);
        ASSERT_TRUE(guide);
        for (const Step& step : steps) {
            SCOPED_TRACE(step.name);
            if (step.tapToReach) {
                p.tap(step.tapToReach);
                p.advanceFrames(2);
            }
            platform::DisplayObject* control = p.find(step.control);
            ASSERT_TRUE(control);
            const platform::DisplayObject* hand = drawnHand(guide->hand_mc.get());
            ASSERT_TRUE(hand);
            const platform::Point tip = hand->localToGlobal({0, 0});
            const platform::Rectangle box = control->getBounds(&p.stage());
            EXPECT_TRUE(tip.x >= box.x && tip.x <= box.right() && tip.y >= box.y && tip.y <= box.bottom())
                << "fingertip (" << tip.x << ", " << tip.y << ") outside " << step.control << " (" << box.x << ", "
                << box.y << ", " << box.width << " x " << box.height << ")";
            if (!folder.empty())
                testing_support::writeScreenshot(p, folder,
                                                 "weapons-guide-" + std::string(device == "*" ? "wide" : "iPhoneX") +
                                                     "-" + step.name + ".png");
        }
    }
}

}  // namespace weapons_guide_tests
