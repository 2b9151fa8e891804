/*
 * Checks single tweens: when they render, which start and end values they use, how they overwrite
 * each other, and how they are killed, repeated, paused and changed on the way. The tests create
 * tweens through the static calls of TweenMax and TweenLite, advance the Movie's clock and then
 * read the sprite and the Journal. Nothing is updated between ticks except by calls that render at
 * once, so the order of creation, frames and checks matters. With 20 ms frames a 0.1 s tween ends
 * on its fifth tick, and many expected numbers are fifths of the distance.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TweenTestSupport.h"
#include "platform/display/MovieClip.h"
#include "platform/tween/ease/Linear.h"
#include "platform/tween/fl/easing/Regular.h"
#include "platform/tween/greensock/TimelineMax.h"
#include "platform/tween/greensock/TweenEngine.h"
#include "platform/tween/greensock/TweenMax.h"

using namespace platform;
using tween_test::Journal;
using tween_test::Movie;

namespace {

TweenVars linear() {
    return TweenVars().ease(Linear::easeNone);
}

TEST(GreenSockTiming, FirstRenderOnTheNextTickAndExactEnd) {
    Movie m;
    Journal j{{}, &m};
    auto s = m.sprite(0.1, 0);
    TweenMax::to(s.get(), 0.1, linear().x(0.7).y(50).onStart(j.note("start")).onComplete(j.note("complete")));
    EXPECT_DOUBLE_EQ(s->x(), 0.1) << "nothing moves before the next tick";
    std::vector<double> ys;
    for (int i = 0; i < 6; ++i) {
        m.frames();
        ys.push_back(s->y());
    }
    const std::vector<double> expected = {10, 20, 30, 40, 50, 50};
    for (size_t i = 0; i < ys.size(); ++i) EXPECT_NEAR(ys[i], expected[i], 1e-9) << "frame " << i + 1;
    // EXPECT_EQ instead of EXPECT_NEAR: the last render must land on the given end value with no
    // rounding error left from interpolation.
    EXPECT_EQ(s->x(), 0.7) << "the end value is set exactly";
    EXPECT_EQ(j.lines, (std::vector<std::string>{"start@1", "complete@5"}));
}

TEST(GreenSockTiming, DefaultEaseIsQuadOut) {
    Movie m;
    auto s = m.sprite();
    TweenMax::to(s.get(), 0.1, TweenVars().x(100));
    m.frames();
    EXPECT_NEAR(s->x(), 36, 1e-9);  // 1 - (1 - 0.2)^2
}

// A zero-length tween is rendered and completed inside the creating call unless a delay or
// immediateRender(false) puts it off to a tick.
TEST(GreenSockTiming, ZeroDurationWithoutDelayCompletesInsideTheCall) {
    struct Case {
        const char* what;
        std::function<void(DisplayObject*, Journal&)> make;
        // Whether x has its end value when the creating call returns; frameDone is the frame on
        // which onComplete ran, with 0 meaning before the first tick.
        bool atOnce;
        int frameDone;
    };
    const std::vector<Case> cases = {
        {"to, duration 0",
         [](DisplayObject* t, Journal& j) { TweenMax::to(t, 0, TweenVars().x(5).onComplete(j.note("done"))); }, true,
         0},
        {"set", [](DisplayObject* t, Journal& j) { TweenLite::set(t, TweenVars().x(5).onComplete(j.note("done"))); },
         true, 0},
        {"duration 0 with delay",
         [](DisplayObject* t, Journal& j) {
             TweenMax::to(t, 0, TweenVars().x(5).delay(0.06).onComplete(j.note("done")));
         },
         false, 3},
        {"duration 0 without immediateRender",
         [](DisplayObject* t, Journal& j) {
             TweenMax::to(t, 0, TweenVars().x(5).immediateRender(false).onComplete(j.note("done")));
         },
         false, 1},
    };
    for (const Case& c : cases) {
        Movie m;
        Journal j{{}, &m};
        auto s = m.sprite();
        c.make(s.get(), j);
        EXPECT_EQ(s->x() == 5, c.atOnce) << c.what;
        // Five frames are enough for the latest case: the delay of 0.06 s ends on frame 3.
        m.frames(5);
        EXPECT_EQ(s->x(), 5) << c.what;
        EXPECT_EQ(j.lines, std::vector<std::string>{"done@" + std::to_string(c.frameDone)}) << c.what;
    }
}

// Start values are not captured at creation, so the tween runs from 50, not 0: 50 + 50 × 0.2 = 60.
TEST(GreenSockValues, StartValuesAreReadAtTheFirstRender) {
    Movie m;
    auto s = m.sprite();
    TweenMax::to(s.get(), 0.1, linear().x(100));
    s->setX(50);  // moved before the tween starts
    m.frames();
    EXPECT_NEAR(s->x(), 60, 1e-9);
}

// from takes the given value as the start and the sprite's present value as the end, so a runs
// from 100 back to 7. Both calls write their start value before any tick, although the delay holds
// the movement back for five frames.
TEST(GreenSockValues, FromAndFromToApplyAtOnceEvenWithADelay) {
    Movie m;
    auto a = m.sprite(7, 0);
    auto b = m.sprite(7, 0);
    TweenMax::from(a.get(), 0.1, linear().x(100).delay(0.1));
    TweenMax::fromTo(b.get(), 0.1, TweenVars().x(10), linear().x(20).delay(0.1));
    EXPECT_EQ(a->x(), 100);
    EXPECT_EQ(b->x(), 10);
    m.frames(5);
    EXPECT_EQ(a->x(), 100) << "held during the delay";
    // Frame 5 is the end of the delay, with no progress yet; frame 6 is the first to move, by a
    // fifth of the distance.
    m.frames(1);
    EXPECT_NEAR(a->x(), 100 - 93 * 0.2, 1e-9);
    EXPECT_NEAR(b->x(), 12, 1e-9);
    m.frames(4);
    EXPECT_EQ(a->x(), 7);
    EXPECT_EQ(b->x(), 20);
}

// A string is relative even without a sign: from 10, the number 30 ends at 30 but the string "30"
// ends at 40. "-20" and "-=20" both subtract, giving -10.
TEST(GreenSockValues, NumbersAreAbsoluteAndStringsRelative) {
    struct Case {
        TweenVars::Value value;
        double end;
    };
    const std::vector<Case> cases = {
        {30, 30}, {30.5, 30.5}, {"+=50", 60}, {"-=20", -10}, {"-20", -10}, {"30", 40}, {std::string("+=0.5"), 10.5},
    };
    for (const Case& c : cases) {
        Movie m;
        auto s = m.sprite(10, 0);
        TweenMax::to(s.get(), 0.04, TweenVars().x(c.value));
        // 0.04 s is two frames, so this reads the finished value.
        m.frames(2);
        EXPECT_DOUBLE_EQ(s->x(), c.end) << c.value.number << (c.value.relative ? " relative" : "");
    }
}

TEST(GreenSockValues, PluginsAndNamedProperties) {
    Movie m;
    auto fade = m.sprite();
    auto appear = m.sprite();
    appear->setAlpha(0);
    appear->setVisible(false);
    auto tinted = m.sprite();
    auto sized = m.sprite();
    sized->graphics().beginFill(0xff0000);
    // Width is measured from the drawn shape, so the sprite needs one; it starts 10 wide and has
    // to end at 40.
    sized->graphics().drawRect(0, 0, 10, 20);
    auto clip = std::dynamic_pointer_cast<MovieClip>(m.player.runtime().createSymbol("Strip"));
    // Stopped first, so that the frame changes come from the tween and not from the clip's own
    // playback.
    clip->stop();

    TweenMax::to(fade.get(), 0.1, linear().autoAlpha(0).rotation("+=90"));
    TweenMax::to(appear.get(), 0.1, linear().autoAlpha(1));
    TweenMax::to(tinted.get(), 0.1, linear().tint(0xff8000));
    TweenMax::to(sized.get(), 0.1, linear().width(40).prop("scaleY", 3));
    TweenMax::to(clip.get(), 0.1, linear().frame(10));

    m.frames();
    EXPECT_TRUE(fade->visible());
    EXPECT_TRUE(appear->visible()) << "visible as soon as alpha leaves 0";
    EXPECT_NEAR(appear->alpha(), 0.2, 1e-9);
    // A tint fades the old colour out while its own comes in: the multiplier falls from 1 to 0 and
    // the offset rises from 0 to the channel's value. After a fifth that is 0.8 for red and 128 ×
    // 0.2 = 25.6 for the green offset.
    EXPECT_NEAR(tinted->colorTransform().redMultiplier, 0.8, 1e-9);
    EXPECT_NEAR(tinted->colorTransform().greenOffset, 0x80 * 0.2, 1e-9);
    EXPECT_EQ(clip->currentFrame(), 3);  // 1 + 9 × 0.2 = 2.8, rounded
    m.frames(4);
    EXPECT_EQ(fade->alpha(), 0);
    EXPECT_FALSE(fade->visible()) << "autoAlpha hides at 0";
    EXPECT_EQ(tinted->colorTransform().color(), 0xff8000u);
    EXPECT_EQ(tinted->colorTransform().redMultiplier, 0);
    // The tint replaces the colour channels and leaves alpha as it was.
    EXPECT_EQ(tinted->colorTransform().alphaMultiplier, 1);
    EXPECT_NEAR(sized->width(), 40, 1e-9);
    EXPECT_EQ(sized->scaleY(), 3);
    EXPECT_EQ(fade->rotation(), 90);
    EXPECT_EQ(clip->currentFrame(), 10);
    EXPECT_FALSE(clip->isPlaying());

    TweenMax::to(tinted.get(), 0.1, TweenVars().removeTint());
    m.frames(5);
    EXPECT_TRUE(tinted->colorTransform().isIdentity());
    // An unknown property name is refused while the vars are built, before a tween exists.
    EXPECT_THROW(TweenVars().prop("depth", 1), ScriptError);
}

// Auto overwriting works property by property and happens when the newer tween first renders. An
// older tween loses the shared property and goes on with the rest; if nothing is left, it is
// removed without its onComplete.
TEST(GreenSockOverwrite, AutoTakesOnlyOverlappingPropertiesAtFirstRender) {
    Movie m;
    Journal j{{}, &m};
    auto s = m.sprite();
    TweenMax::to(s.get(), 0.2, linear().x(100).y(100).onComplete(j.note("xy")));
    auto onlyX = m.sprite();
    TweenMax::to(onlyX.get(), 0.2, linear().x(100).onComplete(j.note("x")));
    m.frames(5);
    TweenMax::to(s.get(), 0.1, linear().x(-50).onComplete(j.note("newer")));
    TweenMax::to(onlyX.get(), 0.1, linear().x(-50).onComplete(j.note("newerX")));
    EXPECT_EQ(TweenMax::getTweensOf(onlyX.get()).size(), 2u) << "nothing is overwritten before the first render";
    m.frames();
    EXPECT_EQ(TweenMax::getTweensOf(onlyX.get()).size(), 1u) << "a tween left with nothing dies";
    // The older tween rendered first this tick (x = 60); the newer one starts from there.
    EXPECT_NEAR(s->x(), 60 - 110 * 0.2, 1e-9) << "x belongs to the newer tween";
    EXPECT_NEAR(s->y(), 60, 1e-9) << "y stays with the older one";
    m.frames(10);
    EXPECT_EQ(s->x(), -50);
    EXPECT_EQ(s->y(), 100);
    // "xy" still completes because y remained, while "x" is missing because that tween had only
    // the property it lost.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"xy@10", "newer@10", "newerX@10"}));
}

TEST(GreenSockOverwrite, AutoLeavesTweensThatDoNotOverlapInTime) {
    Movie m;
    Journal j{{}, &m};
    auto s = m.sprite();
    TweenMax::to(s.get(), 0.1, linear().x(100).delay(0.2).onComplete(j.note("later")));
    TweenMax::to(s.get(), 0.1, linear().x(50).onComplete(j.note("now")));
    m.frames(20);
    EXPECT_EQ(s->x(), 100);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"now@5", "later@15"}));
}

// The first tween has reached 20 after two frames. The second lasts eight, so both would end on
// frame 10, and yAfter tells whether the first survived: 100 if it did, 20 if it was killed.
TEST(GreenSockOverwrite, ModesAllAndNone) {
    struct Case {
        const char* what;
        TweenVars mode;
        std::vector<std::string> journal;
        double yAfter;
    };
    const std::vector<Case> cases = {
        {"all kills every tween of the target at creation", TweenVars().overwrite("all"), {"second@10"}, 20},
        {"true is all", TweenVars().overwrite(true), {"second@10"}, 20},
        {"none leaves them", TweenVars().overwrite("none"), {"first@10", "second@10"}, 100},
        {"0 is none", TweenVars().overwrite(0), {"first@10", "second@10"}, 100},
        {"auto only takes x", TweenVars(), {"first@10", "second@10"}, 100},
    };
    for (const Case& c : cases) {
        Movie m;
        Journal j{{}, &m};
        auto s = m.sprite();
        TweenMax::to(s.get(), 0.2, linear().x(100).y(100).onComplete(j.note("first")));
        m.frames(2);
        // A copy of the case's vars; merging adds the end value and callback and keeps the
        // overwrite mode already set.
        TweenVars second = c.mode;
        second.merge(linear().x(-100).onComplete(j.note("second")));
        TweenMax::to(s.get(), 0.16, second);
        m.frames(8);
        EXPECT_EQ(j.lines, c.journal) << c.what;
        EXPECT_DOUBLE_EQ(s->y(), c.yAfter) << c.what;
        // Holds even for "none", where both tweens write x on each tick: the second one renders
        // later, so its value stays.
        EXPECT_EQ(s->x(), -100) << c.what;
    }
}

// The kill comes after one frame, when the killed properties stand at 20. A 20 in the table
// therefore means stopped there, and 100 means the property ran on or was completed.
TEST(GreenSockKill, KillsAreSilent) {
    struct Case {
        const char* what;
        std::function<void(DisplayObject*, DisplayObject*)> kill;
        std::vector<std::string> journal;
        double aX, aY, bX;
    };
    // The vars passed to killTweensOf only name properties; the 0 is not used as a value. With x
    // taken away, a still has y and completes, but b has nothing left and dies silently. In the
    // killAll case with four arguments the false in third place spares the delayed call.
    // killAll(true) instead sends everything to its end on the spot, so the callbacks are noted on
    // frame 1.
    const std::vector<Case> cases = {
        {"killTweensOf", [](DisplayObject* a, DisplayObject*) { TweenMax::killTweensOf(a); }, {"b@5", "call@5"}, 20,
         20, 100},
        {"killTweensOf, x only",
         [](DisplayObject* a, DisplayObject* b) {
             TweenMax::killTweensOf(a, TweenVars().x(0));
             TweenMax::killTweensOf(b, false, TweenVars().x(0));
         },
         {"a@5", "call@5"}, 20, 100, 20},
        {"killTweensOf, only active ones",
         [](DisplayObject* a, DisplayObject*) { TweenMax::killTweensOf(a, true); }, {"b@5", "call@5"}, 20, 20, 100},
        {"killAll", [](DisplayObject*, DisplayObject*) { TweenMax::killAll(); }, {}, 20, 20, 20},
        {"killAll but delayed calls",
         [](DisplayObject*, DisplayObject*) { TweenMax::killAll(false, true, false, true); }, {"call@5"}, 20, 20, 20},
        {"killAll completing", [](DisplayObject*, DisplayObject*) { TweenMax::killAll(true); },
         {"a@1", "b@1", "call@1"}, 100, 100, 100},
    };
    for (const Case& c : cases) {
        Movie m;
        Journal j{{}, &m};
        auto a = m.sprite();
        auto b = m.sprite();
        TweenMax::to(a.get(), 0.1, linear().x(100).y(100).onComplete(j.note("a")));
        TweenMax::to(b.get(), 0.1, linear().x(100).onComplete(j.note("b")));
        TweenMax::delayedCall(0.1, j.note("call"));
        m.frames();
        c.kill(a.get(), b.get());
        m.frames(10);
        EXPECT_EQ(j.lines, c.journal) << c.what;
        EXPECT_DOUBLE_EQ(a->x(), c.aX) << c.what;
        EXPECT_DOUBLE_EQ(a->y(), c.aY) << c.what;
        EXPECT_DOUBLE_EQ(b->x(), c.bX) << c.what;
    }
}

TEST(GreenSockKill, KilledTweenStaysSilentAndADestroyedTargetEndsTheTween) {
    Movie m;
    Journal j{{}, &m};
    auto s = m.sprite();
    auto t = TweenMax::to(s.get(), 0.1, linear().x(100).onUpdate(j.note("update")).onComplete(j.note("done")));
    m.frames();
    t->kill();
    m.frames(10);
    EXPECT_EQ(j.lines, std::vector<std::string>{"update@1"});
    // Holding the shared_ptr keeps the object readable after the kill, but does not keep the tween
    // running.
    EXPECT_TRUE(t->killed());

    auto gone = m.sprite();
    TweenMax::to(gone.get(), 0.1, linear().x(100).onComplete(j.note("gone")));
    m.frames();
    // Drops the last reference to the sprite. The tween has to notice that its target is gone, end
    // without onComplete and leave the engine's list.
    gone.reset();
    m.frames(10);
    EXPECT_EQ(j.count("gone"), 0);
    EXPECT_TRUE(TweenMax::getAllTweens(true).empty());
}

TEST(GreenSockLife, TweensRunWithoutAReference) {
    Movie m;
    auto s = m.sprite();
    std::weak_ptr<TweenMax> watch;
    {
        auto t = TweenMax::to(s.get(), 0.1, linear().x(100));
        // Only a weak_ptr leaves the block, so from here on the engine must be the one keeping the
        // tween alive.
        watch = t;
    }
    EXPECT_FALSE(watch.expired());
    m.frames(5);
    EXPECT_EQ(s->x(), 100);
    // One more tick after the last render before the release is checked; the test does not demand
    // it on frame 5 itself.
    m.frames();
    EXPECT_TRUE(watch.expired()) << "released once finished";
}

// With resetDuration false the end time stays and the remaining distance is spread over the
// remaining time: 150 in 25 frames is 6 a frame. With true a full duration of 50 frames starts at
// the present value, which is 3 a frame.
TEST(GreenSockUpdateTo, NewEndValuesWhileRunning) {
    struct Case {
        bool resetDuration;
        // x on frames 30, 50 and 75. When the duration is reset, frame 50 is only half-way, at
        // 125, and frame 75 is the new end.
        double afterFive, atOldEnd, atNewEnd;
    };
    const std::vector<Case> cases = {
        // From 50 at half-way, the rest of the line leads to 200: 80 five frames later, 200 at the old end.
        {false, 80, 200, 200},
        // A whole second again from 50.
        {true, 50 + 150 * 0.1, 50 + 150 * 0.5, 200},
    };
    for (const Case& c : cases) {
        Movie m;
        Journal j{{}, &m};
        auto s = m.sprite();
        auto t = TweenMax::to(s.get(), 1, linear().x(100).onComplete(j.note("done")));
        m.frames(25);
        ASSERT_NEAR(s->x(), 50, 1e-9);
        t->updateTo(TweenVars().x(200), c.resetDuration);
        m.frames(5);
        EXPECT_NEAR(s->x(), c.afterFive, 1e-9) << c.resetDuration;
        m.frames(20);
        EXPECT_NEAR(s->x(), c.atOldEnd, 1e-9) << c.resetDuration;
        m.frames(25);
        EXPECT_EQ(s->x(), c.atNewEnd) << c.resetDuration;
        EXPECT_EQ(j.count("done"), 1) << c.resetDuration;
    }
}

TEST(GreenSockUpdateTo, AfterTheEndJumpsToTheNewValues) {
    Movie m;
    auto s = m.sprite();
    auto t = TweenMax::to(s.get(), 0.1, linear().x(100));
    m.frames(6);
    // The tween has already finished, so there is no later render to wait for and the new end
    // value is written inside the call.
    t->updateTo(TweenVars().x(30));
    EXPECT_EQ(s->x(), 30);
}

TEST(GreenSockRepeat, RepeatYoyoAndRepeatDelay) {
    Movie m;
    Journal j{{}, &m};
    auto s = m.sprite();
    TweenMax::to(s.get(), 0.1,
                 linear().x(100).repeat(2).yoyo(true).repeatDelay(0.04).onRepeat(j.note("repeat")).onComplete(
                     j.note("complete")));
    // Five frames of movement and two of repeatDelay make a cycle of seven. The value is held
    // through frames 6 and 7, the way back starts on 8, and the third run ends on 19, since no
    // delay follows the last cycle.
    const std::vector<double> expected = {20, 40, 60, 80, 100, 100, 100, 80, 60, 40,
                                          20, 0,  0,  0,  20,  40,  60,  80, 100, 100};
    for (size_t i = 0; i < expected.size(); ++i) {
        m.frames();
        EXPECT_NEAR(s->x(), expected[i], 1e-9) << "frame " << i + 1;
    }
    EXPECT_EQ(j.lines, (std::vector<std::string>{"repeat@8", "repeat@15", "complete@19"}));
}

// Without yoyo a new cycle begins again from the start value, so frame 6 shows 20.
TEST(GreenSockRepeat, ForeverWithoutYoyoStartsEachCycleAgain) {
    Movie m;
    Journal j{{}, &m};
    auto s = m.sprite();
    TweenMax::to(s.get(), 0.1, linear().x(100).repeat(-1).onRepeat(j.note("repeat")).onComplete(j.note("complete")));
    m.frames(6);
    EXPECT_NEAR(s->x(), 20, 1e-9);
    m.frames(494);
    // Repeats come on frames 6, 11 and so on up to 496, which makes 99. Frame 500 is exactly the
    // end of a cycle; the next repeat would be noted on 501.
    EXPECT_EQ(j.count("repeat"), 99);
    EXPECT_EQ(j.count("complete"), 0);
    EXPECT_EQ(TweenMax::getAllTweens().size(), 1u);
}

TEST(GreenSockCalls, DelayedCallsAndCallbackOrder) {
    Movie m;
    Journal j{{}, &m};
    TweenMax::delayedCall(0.1, j.note("seconds"));
    // The final true makes the delay count in frames: 3 means the third tick, not three seconds.
    TweenMax::delayedCall(3, j.note("frames"), true);
    TweenLite::delayedCall(0, j.note("zero"));
    EXPECT_TRUE(j.lines.empty()) << "a delayed call waits for a tick, even with no delay";
    auto s = m.sprite();
    TweenMax::to(s.get(), 0.04, linear().x(1).onStart(j.note("start")).onUpdate(j.note("update")).onComplete(
                                    j.note("complete")));
    m.frames(6);
    // Within one tick, things run in the order they were created, so "zero" precedes the tween.
    // For the tween itself the order is onStart, onUpdate, onComplete.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"zero@1", "start@1", "update@1", "update@2", "complete@2",
                                                 "frames@3", "seconds@5"}));
}

// Time spent paused does not count: two frames before the pause and three after the resume on
// frame 12 finish the tween on frame 15.
TEST(GreenSockPlayback, PauseResumeAndRestart) {
    Movie m;
    Journal j{{}, &m};
    auto s = m.sprite();
    auto t = TweenMax::to(s.get(), 0.1, linear().x(100).onStart(j.note("start")).onComplete(j.note("done")));
    m.frames(2);
    t->pause();
    m.frames(10);
    EXPECT_NEAR(s->x(), 40, 1e-9) << "paused";
    t->resume();
    m.frames();
    EXPECT_NEAR(s->x(), 60, 1e-9) << "resumes where it paused";
    m.frames(2);
    // Restarting a finished tween writes the start value at once; the next tick is a first render
    // again, so onStart fires a second time.
    t->restart();
    EXPECT_EQ(s->x(), 0);
    m.frames(5);
    EXPECT_EQ(s->x(), 100);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"start@1", "done@15", "start@16", "done@20"}));

    auto held = m.sprite();
    auto waiting = TweenMax::to(held.get(), 0.1, linear().x(100).paused(true));
    m.frames(10);
    EXPECT_EQ(held->x(), 0);
    waiting->play();
    m.frames();
    EXPECT_NEAR(held->x(), 20, 1e-9);
}

TEST(GreenSockPlayback, RestartFromOnCompleteLoops) {
    Movie m;
    Journal j{{}, &m};
    auto s = m.sprite();
    // Declared before the tween is made because the callback captures it by reference. It is
    // assigned by the time the callback runs, as the tween takes two frames to complete.
    std::shared_ptr<TweenMax> t;
    int loops = 0;
    t = TweenMax::to(s.get(), 0.04, linear().x(100).onComplete(Callback([&] {
        j.lines.push_back("done@" + std::to_string(m.frame()));
        if (++loops < 3) t->restart();
    })));
    // On frames 2 and 4 the tween reaches 100, but its onComplete restarts it within the same
    // tick, which puts x back to 0 before the test reads it. The third completion does not
    // restart, so 100 stays.
    const std::vector<double> expected = {50, 0, 50, 0, 50, 100, 100};
    for (size_t i = 0; i < expected.size(); ++i) {
        m.frames();
        EXPECT_NEAR(s->x(), expected[i], 1e-9) << "frame " << i + 1;
    }
    EXPECT_EQ(j.lines, (std::vector<std::string>{"done@2", "done@4", "done@6"}));
}

// Delay and duration are both in ticks here: two ticks of waiting, then a quarter of the way on
// each of the next four.
TEST(GreenSockFrames, UseFramesCountsTicks) {
    Movie m;
    auto s = m.sprite();
    TweenMax::to(s.get(), 4, linear().x(100).delay(2).useFrames(true));
    std::vector<double> xs;
    for (int i = 0; i < 7; ++i) {
        m.frames();
        xs.push_back(s->x());
    }
    EXPECT_EQ(xs, (std::vector<double>{0, 0, 25, 50, 75, 100, 100}));
}

TEST(GreenSockEases, AuthoringLibraryFunctionsWorkAsEases) {
    Movie m;
    auto s = m.sprite();
    // Passed as it is, with no adapter. This ease is quadratic, so after a fifth of the time x is
    // 100 × 0.2² = 4.
    TweenMax::to(s.get(), 0.1, TweenVars().x(100).ease(fl::easing::Regular::easeIn));
    m.frames();
    EXPECT_NEAR(s->x(), 4, 1e-9);
}

}  // namespace
