/*
 * Sends simulated presses, moves and touches into a player with small named boxes on its stage,
 * and checks which object each event names as its target. The expected results are mostly text
 * logs such as "mouseDown@a", which watch builds from the objects it listens to and nameOf from
 * the event's target. Each case builds a new player, so no press or hover state carries over. A
 * listener logs only what arrives after it was added, so the scene and its watchers come before
 * the input.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "platform/events/TouchEvent.h"
#include "platform/player/Create.h"
#include "support/TestPlayer.h"

using namespace platform;

namespace {

using Log = std::vector<std::string>;
constexpr const char* kMovie = R"({"symbols":{"MainTimeline":{"frames":1}}})";

// The parent keeps the box alive, so callers may drop the result. Width and height only size the
// drawn fill, and children may stick out of it.
std::shared_ptr<Sprite> box(DisplayObjectContainer& parent, const std::string& name, double x, double y, double w,
                            double h, double fillAlpha = 1) {
    auto s = create<Sprite>();
    s->setName(name);
    s->graphics().beginFill(0x336699, fillAlpha);
    s->graphics().drawRect(0, 0, w, h);
    s->setX(x);
    s->setY(y);
    parent.addChild(s);
    return s;
}

std::string nameOf(const EventDispatcher* d) {
    if (!d) return "null";
    // Stage is asked for first because a Stage is a DisplayObject as well, and would otherwise
    // answer with its own name.
    if (dynamic_cast<const Stage*>(d)) return "stage";
    if (auto* o = dynamic_cast<const DisplayObject*>(d)) return o->name();
    return "?";
}

// Logs "type@target" for each event that reaches one of the watched objects
// as its target ("#id" and "*" for the primary point on touch events).
void watch(Log& log, std::vector<DisplayObject*> objects, std::vector<const char*> types) {
    // The listeners keep a reference to the log, so it has to outlive any input sent to the
    // watched objects.
    for (DisplayObject* o : objects)
        for (const char* type : types)
            o->addEventListener(type, Listener([&log](Event& e) {
                // Mouse events bubble, so with both a and the stage watched a press on a would be
                // logged twice without this check.
                if (e.eventPhase() != EventPhase::AtTarget) return;
                std::string line = e.type() + "@" + nameOf(e.target());
                if (auto* t = dynamic_cast<TouchEvent*>(&e))
                    line.append("#").append(std::to_string(t->touchPointID)).append(t->isPrimaryTouchPoint ? "*" : "");
                log.push_back(line);
            }));
}

const std::vector<const char*> kButtonEvents = {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK,
                                                MouseEvent::RELEASE_OUTSIDE};

// A click needs press and release on the same target. When they differ, the release goes to
// whatever is under the pointer then, and the object first pressed hears releaseOutside in place
// of the click.
TEST(InputMouse, PressAndRelease) {
    struct Case {
        const char* what;
        double downX, upX;
        bool removeBetween;
        Log expected;
    };
    // a spans x 0..100, b spans x 200..300, nothing at 500.
    const std::vector<Case> cases = {
        {"on a", 50, 60, false, {"mouseDown@a", "mouseUp@a", "click@a"}},
        {"a to b", 50, 250, false, {"mouseDown@a", "mouseUp@b", "releaseOutside@a"}},
        {"a to nothing", 50, 500, false, {"mouseDown@a", "mouseUp@stage", "releaseOutside@a"}},
        {"on nothing", 500, 510, false, {"mouseDown@stage", "mouseUp@stage", "click@stage"}},
        {"a taken away", 50, 50, true, {"mouseDown@a", "mouseUp@stage", "releaseOutside@a"}},
    };
    for (const Case& c : cases) {
        testing_support::TestPlayer p(kMovie);
        p.start();
        auto a = box(p.root(), "a", 0, 0, 100, 100);
        auto b = box(p.root(), "b", 200, 0, 100, 100);
        Log log;
        watch(log, {&p.stage(), a.get(), b.get()}, kButtonEvents);
        p.mouseDown(c.downX, 50);
        // The box is gone by the time of the release, so mouseUp falls to the stage, but the
        // removed box still gets its releaseOutside.
        if (c.removeBetween) p.root().removeChild(a.get());
        p.mouseUp(c.upX, 50);
        EXPECT_EQ(log, c.expected) << c.what;
    }
}

TEST(InputMouse, TargetPicking) {
    struct Case {
        const char* what;
        std::function<void(MovieClip& root)> build;
        double x, y;
        std::string target;
    };
    // Many of these panels draw only 10 by 10 while the press is at 50, 50. The panel itself is
    // not hit there, so the answer shows what a child's hit does for its container.
    const std::vector<Case> cases = {
        {"topmost of overlapping siblings",
         [](MovieClip& root) {
             box(root, "lower", 0, 0, 100, 100);
             box(root, "upper", 50, 50, 100, 100);
         },
         75, 75, "upper"},
        {"only the lower one is under the point",
         [](MovieClip& root) {
             box(root, "lower", 0, 0, 100, 100);
             box(root, "upper", 50, 50, 100, 100);
         },
         25, 25, "lower"},
        {"an invisible object takes no press",
         [](MovieClip& root) {
             box(root, "lower", 0, 0, 100, 100);
             box(root, "upper", 0, 0, 100, 100)->setVisible(false);
         },
         50, 50, "lower"},
        {"an invisible parent hides its children",
         [](MovieClip& root) {
             box(root, "lower", 0, 0, 100, 100);
             auto hidden = box(root, "hidden", 0, 0, 10, 10);
             box(*hidden, "child", 0, 0, 100, 100);
             hidden->setVisible(false);
         },
         50, 50, "lower"},
        {"a fill of alpha 0 still takes presses",
         [](MovieClip& root) {
             box(root, "lower", 0, 0, 100, 100);
             box(root, "clear", 0, 0, 100, 100, 0);
         },
         50, 50, "clear"},
        {"an object of alpha 0 still takes presses",
         [](MovieClip& root) {
             box(root, "lower", 0, 0, 100, 100);
             box(root, "faded", 0, 0, 100, 100)->setAlpha(0);
         },
         50, 50, "faded"},
        {"mouseEnabled=false passes the hit to the parent",
         [](MovieClip& root) {
             // The label covers the point but may not be the target, and no other box is under it,
             // so the press goes up to the panel.
             auto panel = box(root, "panel", 0, 0, 10, 10);
             box(*panel, "label", 0, 0, 100, 100)->mouseEnabled = false;
         },
         50, 50, "panel"},
        {"mouseEnabled=false: a real hit on a sibling below wins",
         [](MovieClip& root) {
             // Here the label has an enabled sibling beneath it, and that direct hit is preferred
             // to going up to the panel.
             auto panel = box(root, "panel", 0, 0, 10, 10);
             box(*panel, "button", 0, 0, 100, 100);
             box(*panel, "label", 0, 0, 100, 100)->mouseEnabled = false;
         },
         50, 50, "button"},
        {"mouseEnabled=false over a sibling in another branch",
         [](MovieClip& root) {
             // Neither glass nor overlay can be the target, so the search goes on below them and
             // finds the button in the other branch rather than settling for the root.
             box(root, "button", 0, 0, 100, 100);
             auto overlay = box(root, "overlay", 0, 0, 100, 100);
             overlay->mouseEnabled = false;
             box(*overlay, "glass", 0, 0, 100, 100)->mouseEnabled = false;
         },
         50, 50, "button"},
        {"mouseChildren=false makes the container the target",
         [](MovieClip& root) {
             // The child's area still counts as the panel's: the press at 50, 50 misses the
             // panel's own fill and hits it through the child.
             auto panel = box(root, "panel", 0, 0, 10, 10);
             box(*panel, "child", 0, 0, 100, 100);
             panel->mouseChildren = false;
         },
         50, 50, "panel"},
        {"children of a disabled container are still targets",
         [](MovieClip& root) {
             auto panel = box(root, "panel", 0, 0, 10, 10);
             box(*panel, "child", 0, 0, 100, 100);
             panel->mouseEnabled = false;
         },
         50, 50, "child"},
        {"a shape on top counts for its container",
         [](MovieClip& root) {
             auto panel = box(root, "panel", 0, 0, 10, 10);
             box(*panel, "button", 0, 0, 100, 100);
             // Unlike a sprite with mouseEnabled off, a plain Shape stops the search: the button
             // beneath is not reached and the panel holding both becomes the target.
             auto cover = create<Shape>();
             cover->graphics().beginFill(0, 0.5);
             cover->graphics().drawRect(0, 0, 100, 100);
             panel->addChild(cover);
         },
         50, 50, "panel"},
        {"a child of a moved and scaled parent",
         [](MovieClip& root) {
             // The child is 50 wide and doubled, so it spans stage x 200 to 300. The point 290
             // maps back to (290 - 200) / 2 = 45, inside; in the next case 310 maps to 55,
             // outside.
             auto parent = box(root, "parent", 200, 100, 0, 0);
             parent->setScaleX(2);
             box(*parent, "child", 0, 0, 50, 10);
         },
         290, 105, "child"},
        {"beside the scaled child",
         [](MovieClip& root) {
             auto parent = box(root, "parent", 200, 100, 0, 0);
             parent->setScaleX(2);
             box(*parent, "child", 0, 0, 50, 10);
         },
         310, 105, "stage"},
        {"a press on nothing targets the stage",
         [](MovieClip& root) { box(root, "far", 500, 500, 10, 10); },
         50, 50, "stage"},
    };
    for (const Case& c : cases) {
        testing_support::TestPlayer p(kMovie);
        p.start();
        c.build(p.root());
        std::string target = "none";
        // Bubbling: one listener on the stage hears a press anywhere.
        p.stage().addEventListener(MouseEvent::MOUSE_DOWN, Listener([&](Event& e) { target = nameOf(e.target()); }));
        p.mouseDown(c.x, c.y);
        EXPECT_EQ(target, c.target) << c.what;
        EXPECT_EQ(nameOf(p.runtime().input().pick(c.x, c.y)), c.target) << c.what;
    }
}

TEST(InputMouse, EventsOnAChildReachTheParent) {
    testing_support::TestPlayer p(kMovie);
    p.start();
    auto parent = box(p.root(), "parent", 100, 100, 10, 10);
    auto child = box(*parent, "child", 0, 0, 50, 50);
    Log log;
    for (const char* type : kButtonEvents)
        parent->addEventListener(type, Listener([&](Event& e) {
            auto& m = dynamic_cast<MouseEvent&>(e);
            EXPECT_EQ(e.currentTarget(), parent.get());
            log.push_back(e.type() + "@" + nameOf(e.target()) + " local " + std::to_string(int(m.localX)) + "," +
                          std::to_string(int(m.localY)));
        }));
    // Both objects have their origin at 100, 100, so the click at 120, 130 is at 20, 30 in either.
    p.click(120, 130);
    EXPECT_EQ(log, (Log{"mouseDown@child local 20,30", "mouseUp@child local 20,30", "click@child local 20,30"}));
}

TEST(InputMouse, OverAndOutFollowThePointer) {
    testing_support::TestPlayer p(kMovie);
    p.start();
    auto panel = box(p.root(), "panel", 0, 0, 10, 10);
    auto a = box(*panel, "a", 0, 0, 100, 100);
    auto b = box(*panel, "b", 200, 0, 100, 100);
    Log log;
    watch(log, {a.get(), b.get()},
          {MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_OUT, MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT});
    int panelRollOvers = 0, panelRollOuts = 0;
    panel->addEventListener(MouseEvent::ROLL_OVER, Listener([&](Event& e) {
        // If a's rollOver bubbled, it would arrive here with a as its target and also be counted.
        EXPECT_EQ(e.target(), panel.get()) << "roll events do not bubble";
        ++panelRollOvers;
    }));
    panel->addEventListener(MouseEvent::ROLL_OUT, Listener([&](Event& e) {
        EXPECT_EQ(e.target(), panel.get()) << "roll events do not bubble";
        ++panelRollOuts;
    }));

    // The point lies outside the panel's own fill, so the panel is entered through its child a.
    // That accounts for the one rollOver counted below.
    p.mouseMove(50, 50);
    EXPECT_EQ(log, (Log{"rollOver@a", "mouseOver@a"}));
    log.clear();
    p.mouseMove(250, 50);  // within the panel: no roll events for it
    // The old target is left before the new one is entered; leaving gives mouseOut before rollOut,
    // and entering gives rollOver before mouseOver.
    EXPECT_EQ(log, (Log{"mouseOut@a", "rollOut@a", "rollOver@b", "mouseOver@b"}));
    EXPECT_EQ(panelRollOvers, 1);
    EXPECT_EQ(panelRollOuts, 0);
    log.clear();
    p.mouseMove(600, 600);
    EXPECT_EQ(log, (Log{"mouseOut@b", "rollOut@b"}));
    EXPECT_EQ(panelRollOuts, 1);
}

TEST(InputTouch, TouchPointsAndTheirMouseEvents) {
    struct Step {
        bool begin;
        int id;
        double x;
    };
    // The star marks the primary point. Only that point makes mouse events, and its touch event
    // comes before the matching mouse event, with the tap between touchEnd and mouseUp. In the
    // case that slides from 50 to 250, the end lands on b, so there is neither tap nor click.
    struct Case {
        const char* what;
        const char* mode;
        std::vector<Step> steps;
        Log expected;
    };
    // a spans x 0..100, b spans x 200..300.
    const std::vector<Case> cases = {
        {"one tap",
         "touchPoint",
         {{true, 3, 50}, {false, 3, 50}},
         {"touchBegin@a#3*", "mouseDown@a", "touchEnd@a#3*", "touchTap@a#3*", "mouseUp@a", "click@a"}},
        {"a second finger makes touch events only",
         "touchPoint",
         {{true, 1, 50}, {true, 2, 250}, {false, 2, 250}, {false, 1, 50}},
         {"touchBegin@a#1*", "mouseDown@a", "touchBegin@b#2", "touchEnd@b#2", "touchTap@b#2", "touchEnd@a#1*",
          "touchTap@a#1*", "mouseUp@a", "click@a"}},
        {"sliding off is no tap",
         "touchPoint",
         {{true, 1, 50}, {false, 1, 250}},
         {"touchBegin@a#1*", "mouseDown@a", "touchEnd@b#1*", "mouseUp@b", "releaseOutside@a"}},
        {"other modes: the first touch is the mouse",
         "none",
         {{true, 1, 50}, {true, 2, 250}, {false, 2, 250}, {false, 1, 50}},
         {"mouseDown@a", "mouseUp@a", "click@a"}},
        {"other modes: no touch events for a gesture mode either",
         "gesture",
         {{true, 1, 250}, {false, 1, 250}},
         {"mouseDown@b", "mouseUp@b", "click@b"}},
    };
    for (const Case& c : cases) {
        testing_support::TestPlayer p(kMovie);
        p.start();
        p.runtime().input().setInputMode(c.mode);
        auto a = box(p.root(), "a", 0, 0, 100, 100);
        auto b = box(p.root(), "b", 200, 0, 100, 100);
        Log log;
        std::vector<const char*> types = kButtonEvents;
        types.insert(types.end(), {TouchEvent::TOUCH_BEGIN, TouchEvent::TOUCH_END, TouchEvent::TOUCH_TAP});
        watch(log, {&p.stage(), a.get(), b.get()}, types);
        for (const Step& s : c.steps) {
            if (s.begin) p.touchBegin(s.id, s.x, 50);
            else p.touchEnd(s.id, s.x, 50);
        }
        EXPECT_EQ(log, c.expected) << c.what;
    }
}

// The mouse events of the first touch point go where the touch went, even when
// the touch's own listener puts something over the point (a popup opening on
// touch-begin must not take the press that opened it, and close).
TEST(InputTouch, ATouchAndItsMouseEventsShareOneTarget) {
    testing_support::TestPlayer p(kMovie);
    p.start();
    p.runtime().input().setInputMode("touchPoint");
    auto a = box(p.root(), "a", 0, 0, 100, 100);
    std::shared_ptr<Sprite> cover;
    // The cover goes up inside the touch listener, before the mouse press made from the same touch
    // has been sent.
    a->addEventListener(TouchEvent::TOUCH_BEGIN, Listener([&](Event&) {
        if (!cover) cover = box(p.root(), "cover", 0, 0, 1136, 640);
    }));
    Log log;
    std::vector<const char*> types = kButtonEvents;
    types.insert(types.end(), {TouchEvent::TOUCH_BEGIN, TouchEvent::TOUCH_END, TouchEvent::TOUCH_TAP});
    watch(log, {&p.stage(), a.get()}, types);
    p.touchBegin(1, 50, 50);
    // The cover exists only from this point, so its watcher is added between press and release.
    // Had the press gone to the cover, the log would lack mouseDown@a.
    ASSERT_TRUE(cover);
    watch(log, {cover.get()}, types);
    p.touchEnd(1, 50, 50);
    // The release is looked up afresh and finds the cover. That differs from the pressed box, so a
    // gets releaseOutside and no tap or click follows.
    EXPECT_EQ(log, (Log{"touchBegin@a#1*", "mouseDown@a", "touchEnd@cover#1*", "mouseUp@cover", "releaseOutside@a"}));
}

TEST(InputTouch, TapByPathUsesTheModeInForce) {
    for (const char* mode : {"touchPoint", "none"}) {
        testing_support::TestPlayer p(kMovie);
        p.start();
        p.runtime().input().setInputMode(mode);
        auto panel = box(p.root(), "panel", 100, 100, 10, 10);
        box(*panel, "ok", 20, 20, 40, 40);
        int clicks = 0, taps = 0;
        p.stage().addEventListener(MouseEvent::CLICK, Listener([&](Event& e) {
            EXPECT_EQ(nameOf(e.target()), "ok");
            ++clicks;
        }));
        p.stage().addEventListener(TouchEvent::TOUCH_TAP, Listener([&](Event&) { ++taps; }));
        // The path uses the names set by box. Both modes must give one click, and only
        // "touchPoint" adds a tap.
        p.tap("root.panel.ok");
        EXPECT_EQ(clicks, 1) << mode;
        EXPECT_EQ(taps, std::string(mode) == "touchPoint" ? 1 : 0) << mode;
    }
}

}  // namespace
