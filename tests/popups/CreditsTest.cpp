#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "popups/PopupTestSupport.h"
#include "popups/credits_holder_157.h"

namespace {

using longshot::credits_holder_157;
using longshot::MainTimeline;
using platform::MouseEvent;
using popup_tests::kindOnScreen;
using testing_support::GameTestPlayer;

credits_holder_157& openFromSettings(GameTestPlayer& p) {
    p.main().genericPopup("settings", 0);
    p.advanceFrames(10);
    p.tap("root.genericPopup1.genericPopupContent.credits_btn");
    p.advanceFrames(1);
    return *dynamic_cast<credits_holder_157*>(p.main().screen_credits.get());
}

// The credits open over the settings, which stay open under them; each of
// the three buttons closes them and leaves nothing wired.
TEST(Credits, OpenOverTheSettingsAndEachButtonClosesThemClean) {
    for (const std::string button : {"back_btn", "side_btn", "side_btn1"}) {
        SCOPED_TRACE(button);
        GameTestPlayer p;
        p.runToHub();
        credits_holder_157& credits = openFromSettings(p);
        ASSERT_EQ(credits.currentFrameInTimeline(), 2);
        EXPECT_EQ(kindOnScreen(p), "settings");
        auto strip = credits.credits_mc.shared();
        std::vector<std::shared_ptr<platform::DisplayObject>> buttons = {
            credits.back_btn.shared(), credits.side_btn.shared(), credits.side_btn1.shared()};
        // Pressed mid-drag: the stage's release listener is in place too.
        p.mouseDown(568, 300);
        p.advanceFrames(3);
        p.tap("root.screen_credits." + button);
        EXPECT_EQ(credits.currentFrameInTimeline(), 1);
        EXPECT_EQ(kindOnScreen(p), "settings") << "the settings stay open";
        for (const auto& b : buttons) EXPECT_FALSE(b->hasEventListener(MouseEvent::CLICK));
        EXPECT_FALSE(strip->hasEventListener(MouseEvent::MOUSE_DOWN));
        EXPECT_FALSE(strip->hasEventListener(platform::Event::ENTER_FRAME));
        EXPECT_FALSE(p.main().stage()->hasEventListener(MouseEvent::MOUSE_UP));
        p.mouseUp(568, 300);
    }
}

// The vertical scroll of the credits strip: its range from the stage height,
// the slide-in, a drag inside the range that coasts and stays, a pull past
// the top that springs back to the rest position, and a close mid-coast.
TEST(Credits, StripScrollsVerticallyWithinItsRange) {
    GameTestPlayer p;
    p.runToHub();
    credits_holder_157& credits = openFromSettings(p);
    auto& menu = *credits.menu;
    platform::MovieClip& strip = *credits.credits_mc;
    const double rest = menu.menuRectangle.y;
    const double length = strip.getBounds(&credits).height;
    ASSERT_GE(length, 1400);
    EXPECT_EQ(menu.menuRectangleMoveMentWidth, int(640 - length - 50));
    EXPECT_EQ(menu.menuRectangle.height, menu.menuRectangleMoveMentWidth);
    EXPECT_EQ(menu.menuRectangleSmaller.y, rest + 50);
    EXPECT_EQ(menu.menuRectangleSmaller.height, menu.menuRectangleMoveMentWidth - 100);
    EXPECT_LT(strip.y(), rest) << "the slide-in starts 50 px above the rest position";
    p.advanceMs(1100);
    EXPECT_DOUBLE_EQ(strip.y(), rest);

    // Up by 200 px: the coast ends inside the range and stays there.
    p.mouseDown(568, 400);
    for (int y = 380; y >= 200; y -= 20) {
        p.mouseMove(568, y);
        p.advanceFrames(1);
    }
    p.mouseUp(568, 200);
    EXPECT_DOUBLE_EQ(menu.velocity, -200);
    p.advanceMs(1500);
    EXPECT_DOUBLE_EQ(strip.y(), rest - 400);

    // Down past the top: the drag stops 50 px beyond, the coast is cut 50 ms
    // after the release and the strip springs back to the rest position.
    p.mouseDown(568, 100);
    for (int y = 150; y <= 600; y += 50) {
        p.mouseMove(568, y);
        p.advanceFrames(1);
    }
    EXPECT_DOUBLE_EQ(strip.y(), rest + 50);
    p.mouseUp(568, 600);
    p.advanceMs(1200);
    EXPECT_DOUBLE_EQ(strip.y(), rest);

    // A close during a coast stops it at once; reopening slides in again.
    p.mouseDown(568, 400);
    p.mouseMove(568, 300);
    p.advanceFrames(1);
    p.mouseUp(568, 300);
    p.advanceFrames(2);
    p.tap("root.screen_credits.back_btn");
    EXPECT_FALSE(menu.myMenuTween);
    p.advanceMs(1200);
    p.main().goCredits(*std::make_shared<platform::Event>("click"));
    p.advanceFrames(1);
    EXPECT_LT(credits.credits_mc->y(), credits.menu->menuRectangle.y);
}

}  // namespace
