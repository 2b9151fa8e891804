#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/MainTimeline.h"
#include "platform/display/Graphics.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "platform/player/Create.h"
#include "support/GameTestPlayer.h"
#include "ui/DragScrollMenu.h"

namespace drag_menu_tests {

using longshot::DragScrollMenu;
using platform::MouseEvent;
using testing_support::GameTestPlayer;

constexpr double kRestX = 100;
constexpr double kRestY = 300;
constexpr double kHeight = 100;

// A bare strip of known width on the stage, wired like the rifle shop's.
struct Rig {
    GameTestPlayer p;
    std::shared_ptr<platform::MovieClip> strip;
    std::shared_ptr<DragScrollMenu> menu;

    explicit Rig(double width, const DragScrollMenu::Options& options = {})
        : menu(std::make_shared<DragScrollMenu>(options)) {
        p.runToHub();
        strip = platform::create<platform::MovieClip>();
        platform::Graphics& g = strip->graphics();
        g.beginFill(0x336699, 1);
        g.drawRect(0, 0, width, kHeight);
        g.endFill();
        strip->setX(kRestX);
        strip->setY(kRestY);
        p.main().addChild(strip);
        menu->CalcForDragMenu(strip);
        strip->addEventListener(MouseEvent::MOUSE_DOWN, menu.get(), &DragScrollMenu::drag);
    }
    // Presses at x, moves by `by` px in one frame and releases after `heldMs`.
    void drag(double x, double by, double heldMs) {
        p.mouseDown(x, kRestY + 50);
        p.advanceMs(heldMs / 2);
        p.mouseMove(x + by, kRestY + 50);
        p.advanceMs(heldMs / 2);
        p.mouseUp(x + by, kRestY + 50);
    }
};

// The range from the stage width, the drag bounds 50 px beyond each end and
// the slide-in from 50 px before the rest position, for long and short strips.
TEST(DragScrollMenu, RangeBoundsAndSlideIn) {
    struct Case {
        double width;
        int W;
    };
    for (const Case& c : std::vector<Case>{{3000, -1914}, {500, 0}, {1086, 0}, {1087, -1}}) {
        SCOPED_TRACE(c.width);
        Rig rig(c.width);
        EXPECT_EQ(rig.menu->menuRectangleMoveMentWidth, c.W);
        EXPECT_EQ(rig.menu->menuRectangle.x, kRestX);
        EXPECT_EQ(rig.menu->menuRectangle.width, c.W);
        EXPECT_EQ(rig.menu->menuRectangleSmaller.x, kRestX + 50);
        EXPECT_EQ(rig.menu->menuRectangleSmaller.width, c.W - 100);
        EXPECT_EQ(rig.strip->x(), kRestX - 50);
        rig.p.advanceMs(1100);
        EXPECT_DOUBLE_EQ(rig.strip->x(), kRestX);
        // The blocker: hidden, (L + 20) x (H + 20) at (-160, -70) in the strip.
        ASSERT_TRUE(rig.menu->blocker);
        EXPECT_FALSE(rig.menu->blocker->visible());
        EXPECT_EQ(rig.menu->blocker->x(), -160);
        EXPECT_EQ(rig.menu->blocker->y(), -70);
        EXPECT_EQ(rig.menu->blocker->width(), c.width + 20);
        EXPECT_EQ(rig.menu->blocker->height(), kHeight + 20);
    }
}

// Coasts and spring-backs: a short strip pulled right springs back to its
// rest position; a long one flung left past its far end springs to the far
// end; a release without movement stays.
TEST(DragScrollMenu, CoastThenSpringBackToTheNearerEnd) {
    struct Case {
        double width;
        double by;
        double restsAt;
    };
    const std::vector<Case> cases = {
        {500, 30, kRestX},                // coasts to +60, springs back to the rest position
        {3000, -300, kRestX - 600},       // coasts inside the range and stays
        {3000, 0, kRestX},                // no movement, no coast
        {3000, -1500, kRestX - 1914},     // past the far end: springs to it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.by);
        Rig rig(c.width);
        rig.p.advanceMs(1100);
        if (c.by < -1000) {
            // Two drags: the second starts where the first came to rest.
            rig.drag(600, -900, 200);
            rig.p.advanceMs(1500);
            rig.drag(600, c.by + 900, 200);
        } else {
            rig.drag(600, c.by, 200);
        }
        rig.p.advanceMs(2500);
        EXPECT_DOUBLE_EQ(rig.strip->x(), c.restsAt);
    }
}

// The blocker shows 150 ms into a press and hides at the release and again
// 150 ms after it; a clean-up stops every listener, tween and time-out.
TEST(DragScrollMenu, BlockerTimingAndCleanUp) {
    Rig rig(3000);
    rig.p.advanceMs(1100);
    rig.p.mouseDown(600, kRestY + 50);
    rig.p.advanceMs(100);
    EXPECT_FALSE(rig.menu->blocker->visible());
    rig.p.advanceMs(100);
    EXPECT_TRUE(rig.menu->blocker->visible());
    rig.p.mouseUp(600, kRestY + 50);
    EXPECT_FALSE(rig.menu->blocker->visible());
    rig.p.advanceMs(200);
    EXPECT_FALSE(rig.menu->blocker->visible());

    rig.p.mouseDown(600, kRestY + 50);
    rig.p.mouseMove(700, kRestY + 50);
    rig.p.advanceFrames(2);
    rig.menu->cleanUp();
    EXPECT_FALSE(rig.strip->hasEventListener(MouseEvent::MOUSE_DOWN));
    EXPECT_FALSE(rig.strip->hasEventListener(platform::Event::ENTER_FRAME));
    EXPECT_FALSE(rig.menu->myMenuTween);
    const double x = rig.strip->x();
    rig.p.mouseUp(700, kRestY + 50);
    rig.p.advanceMs(2000);
    EXPECT_EQ(rig.strip->x(), x) << "nothing moves the strip after its clean-up";
}

// The two sideways strips differ only in their numbers: the rifle shop's
// blocker comes 150 ms into a press at (-160, -70) and every step leaves a
// breadcrumb; the store's comes after 100 ms at (-160, -240) and only the
// set-up leaves one, with its own tag. Both hide 150 ms after the release.
TEST(DragScrollMenu, BlockerDelayPlaceAndBreadcrumbsFollowTheOptions) {
    DragScrollMenu::Options store;
    store.breadcrumbs = false;
    store.setUpCrumb = "CalcForDragMenu: screen_iAP";
    store.blockerDelayMs = 100;
    store.blockerOffset = {-160, -240};
    struct Case {
        const char* owner;
        DragScrollMenu::Options options;
        double blockerY;
        double delayMs;
        const char* setUpTrail;  // how the breadcrumb trail ends after the set-up
        const char* pressTrail;  // and after a press
    };
    const std::vector<Case> cases = {
        {"rifle shop", DragScrollMenu::Options{}, -70, 150, " | CalcForDragMenu | hideBlocker", " | drag | regX"},
        {"store", store, -240, 100, " | CalcForDragMenu: screen_iAP", " | CalcForDragMenu: screen_iAP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.owner);
        Rig rig(3000, c.options);
        EXPECT_TRUE(rig.p.main().lastStackTrace.value_or("").ends_with(c.setUpTrail)) << rig.p.main().lastStackTrace.value_or("");
        EXPECT_EQ(rig.menu->blocker->x(), -160);
        EXPECT_EQ(rig.menu->blocker->y(), c.blockerY);
        rig.p.advanceMs(1100);
        rig.p.mouseDown(600, kRestY + 50);
        EXPECT_TRUE(rig.p.main().lastStackTrace.value_or("").ends_with(c.pressTrail)) << rig.p.main().lastStackTrace.value_or("");
        rig.p.advanceMs(c.delayMs - 20);
        EXPECT_FALSE(rig.menu->blocker->visible()) << "a tap this short still reaches the item";
        rig.p.advanceMs(60);
        EXPECT_TRUE(rig.menu->blocker->visible());
        rig.p.mouseUp(600, kRestY + 50);
        EXPECT_FALSE(rig.menu->blocker->visible());
        // A tap shorter than the delay: the blocker shows after the release
        // and is hidden again 150 ms after it.
        rig.p.advanceMs(1100);
        rig.p.mouseDown(600, kRestY + 50);
        rig.p.advanceMs(c.delayMs - 40);
        rig.p.mouseUp(600, kRestY + 50);
        rig.p.advanceMs(60);
        EXPECT_TRUE(rig.menu->blocker->visible()) << "the press's show time-out still fires";
        rig.p.advanceMs(130);
        EXPECT_FALSE(rig.menu->blocker->visible());
    }
}

}  // namespace drag_menu_tests
