/*
 * Runs fl Tweens on sprites frame by frame and compares property values and events with worked-out
 * sequences. A Tween sets its begin value when constructed; after that, a tick moves it on by one
 * frame or by the time elapsed in seconds, and it sends its events from within that tick. EventLog
 * turns events into short strings with the frame number, so that order and timing are compared
 * together. A running Tween goes on without a reference from the test, and several tests rely on
 * that.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TweenTestSupport.h"
#include "platform/events/ScriptError.h"
#include "platform/tween/ease/Power2.h"
#include "platform/tween/fl/Tween.h"
#include "platform/tween/fl/TweenEvent.h"
#include "platform/tween/fl/easing/None.h"
#include "platform/tween/fl/easing/Strong.h"
#include "platform/tween/greensock/TweenEngine.h"

using namespace platform;
using fl::Tween;
using fl::TweenEvent;
using tween_test::Movie;
namespace fe = platform::fl::easing;

namespace {

// Every event of a tween as "type:time:position@frame".
struct EventLog {
    // Read at the moment of an event to get the frame number, so the Movie must outlive the log's
    // use.
    Movie* movie;
    std::vector<std::string> lines;
    std::function<void(TweenEvent&)> onFinish;

    // The listeners keep the address of this log, so it must not be moved or destroyed while the
    // tween can still send events.
    void listen(Tween& t) {
        for (const char* type : {TweenEvent::MOTION_START, TweenEvent::MOTION_CHANGE, TweenEvent::MOTION_STOP,
                                 TweenEvent::MOTION_FINISH, TweenEvent::MOTION_LOOP, TweenEvent::MOTION_RESUME})
            t.addEventListener(type, Listener([this](Event& e) {
                                   auto& te = dynamic_cast<TweenEvent&>(e);
                                   char buf[96];
                                   // Skipping six characters drops the leading "motion" of the
                                   // type, which leaves "Change" or "Finish". %g prints times such
                                   // as 0.02 and 4 without trailing zeros.
                                   std::snprintf(buf, sizeof buf, "%s:%g:%g@%d", te.type().c_str() + 6, te.time(),
                                                 te.position(), movie->frame());
                                   lines.push_back(buf);
                                   // Called after the line is stored, so events caused by the
                                   // handler stand behind the Finish that led to them.
                                   if (onFinish && te.type() == TweenEvent::MOTION_FINISH) onFinish(te);
                               }));
    }
};

TEST(FlTweenFrames, BeginAtOnceChangeEachFrameFinishOneFrameAfterTheEnd) {
    Movie m;
    auto s = m.sprite(-5, 0);
    EventLog log{&m, {}, {}};
    auto t = std::make_shared<Tween>(s.get(), "x", fe::None::easeNone, 10, 50, 4);
    EXPECT_EQ(s->x(), 10) << "set to begin in the constructor";
    EXPECT_TRUE(t->isPlaying());
    // Listening starts after the constructor has run, so nothing sent during construction can show
    // up in the log.
    log.listen(*t);
    m.frames(6);
    // The change is 40 over 4 frames, 10 a frame from 10 on. The fifth tick passes the duration:
    // it sends Stop and Finish but no further Change.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Change:1:20@1", "Change:2:30@2", "Change:3:40@3", "Change:4:50@4",
                                                   "Stop:4:50@5", "Finish:4:50@5"}));
    EXPECT_EQ(s->x(), 50);
    EXPECT_FALSE(t->isPlaying());
}

TEST(FlTweenSeconds, ClampsToTheDurationAndUpdatesBeforeFinishing) {
    Movie m;
    auto s = m.sprite();
    EventLog log{&m, {}, {}};
    auto t = std::make_shared<Tween>(s.get(), "y", fe::None::easeNone, 0, 100, 0.1, true);
    log.listen(*t);
    m.frames(7);
    // A frame adds 0.02 seconds, so the sixth would reach 0.12. The time is held at 0.1 and one
    // more Change goes out before Stop and Finish, unlike the tween counted in frames.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Change:0.02:20@1", "Change:0.04:40@2", "Change:0.06:60@3",
                                                   "Change:0.08:80@4", "Change:0.1:100@5", "Change:0.1:100@6",
                                                   "Stop:0.1:100@6", "Finish:0.1:100@6"}));
}

TEST(FlTweenLoop, LoopingRewindsByTheOvershoot) {
    Movie m;
    auto s = m.sprite();
    EventLog log{&m, {}, {}};
    auto t = std::make_shared<Tween>(s.get(), "x", fe::None::easeNone, 0, 30, 3);
    t->looping = true;
    log.listen(*t);
    m.frames(5);
    // The fourth tick reaches time 4 of 3 and goes back to 1, the overshoot, not to 0, so the
    // position is 10. That tick sends Change twice, then Loop in place of Stop and Finish.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Change:1:10@1", "Change:2:20@2", "Change:3:30@3", "Change:1:10@4",
                                                   "Change:1:10@4", "Loop:1:10@4", "Change:2:20@5"}));
}

TEST(FlTweenYoyo, YoyoInTheFinishHandlerPlaysBack) {
    Movie m;
    auto s = m.sprite();
    EventLog log{&m, {}, {}};
    int turns = 0;
    log.onFinish = [&](TweenEvent& e) {
        // Turns back at the first two finishes; the third is left alone so that the motion ends.
        // The tween is reached through the event, as the test has dropped its own pointer by then.
        if (++turns <= 2) e.targetAs<Tween>()->yoyo();
    };
    {
        auto t = std::make_shared<Tween>(s.get(), "x", fe::None::easeNone, 0, 100, 4);
        log.listen(*t);
    }
    std::vector<double> xs;
    for (int i = 0; i < 16; ++i) {
        m.frames();
        xs.push_back(s->x());
    }
    // Four frames up to 100, one that finishes and turns, four down to 0, one that turns again,
    // four up, one that finishes for good, and one idle frame.
    EXPECT_EQ(xs, (std::vector<double>{25, 50, 75, 100, 100, 75, 50, 25, 0, 0, 25, 50, 75, 100, 100, 100}));
    EXPECT_EQ(turns, 3);
}

TEST(FlTweenControl, StopResumeRewindFforwardAndContinueTo) {
    struct Case {
        const char* what;
        bool seconds;
        std::function<void(Tween&, Movie&)> act;
        std::vector<double> xs;  // after each of the next frames
    };
    // All rows begin at x = 20 after two frames and move 10 a frame. The three frames spent
    // stopped do not count, so the next value after resume is 30. continueTo(0, 2) starts from 20
    // and needs two frames: 10, then 0.
    const std::vector<Case> cases = {
        {"stop holds; resume goes on from there", false,
         [](Tween& t, Movie& m) {
             t.stop();
             m.frames(3);
             t.resume();
         },
         {30, 40, 50, 60}},
        {"seconds: resume re-bases the clock", true,
         [](Tween& t, Movie& m) {
             t.stop();
             m.frames(3);
             t.resume();
         },
         {30, 40, 50, 60}},
        {"rewind keeps playing from the start", false, [](Tween& t, Movie&) { t.rewind(); }, {10, 20, 30, 40}},
        {"start plays again from begin", false,
         [](Tween& t, Movie&) {
             t.stop();
             t.start();
         },
         {10, 20, 30, 40}},
        {"fforward jumps to the end, finishing on the next tick", false, [](Tween& t, Movie&) { t.fforward(); },
         {100, 100, 100, 100}},
        {"continueTo starts again from where it is", false, [](Tween& t, Movie&) { t.continueTo(0, 2); },
         {10, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        Movie m;
        auto s = m.sprite();
        // 0.2 seconds at 0.02 a frame are ten frames too, so both kinds of tween share the same
        // expected steps.
        auto t = std::make_shared<Tween>(s.get(), "x", fe::None::easeNone, 0, 100, c.seconds ? 0.2 : 10, c.seconds);
        m.frames(2);
        ASSERT_EQ(s->x(), 20) << c.what;
        c.act(*t, m);
        std::vector<double> xs;
        for (size_t i = 0; i < c.xs.size(); ++i) {
            m.frames();
            xs.push_back(s->x());
        }
        for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], c.xs[i], 1e-9) << c.what << ", frame " << i + 1;
    }
}

TEST(FlTweenOverlap, TweensOnOnePropertyAllRun) {
    Movie m;
    auto s = m.sprite();
    int changesA = 0, changesB = 0;
    auto a = std::make_shared<Tween>(s.get(), "x", fe::None::easeNone, 0, 100, 10);
    auto b = std::make_shared<Tween>(s.get(), "x", fe::None::easeNone, 0, -100, 5);
    a->addEventListener(TweenEvent::MOTION_CHANGE, Listener([&](Event&) { ++changesA; }));
    b->addEventListener(TweenEvent::MOTION_CHANGE, Listener([&](Event&) { ++changesB; }));
    m.frames();
    // In this frame the first tween writes 10 and then the second writes -20 over it.
    EXPECT_EQ(s->x(), -20) << "the later tween writes last";
    m.frames(5);
    // On the sixth tick the second tween just finishes and writes nothing, so the 60 of the first
    // stays.
    EXPECT_EQ(s->x(), 60) << "once the second has finished, the first goes on";
    m.frames(5);
    EXPECT_EQ(s->x(), 100);
    // Eleven frames have passed but ten changes were sent; the eleventh tick only finishes.
    EXPECT_EQ(changesA, 10);
    EXPECT_EQ(changesB, 5);
}

TEST(FlTweenTick, ChangesDuringATickFollowTheListenerSnapshot) {
    // Like listeners of one clip: a Tween stopped during the tick still gets
    // this tick, one started during it waits for the next.
    Movie m;
    auto s = m.sprite();
    auto late = m.sprite();
    auto a = std::make_shared<Tween>(s.get(), "x", fe::None::easeNone, 0, 100, 10);
    auto b = std::make_shared<Tween>(s.get(), "y", fe::None::easeNone, 0, 100, 10);
    std::shared_ptr<Tween> c;
    a->addEventListener(TweenEvent::MOTION_CHANGE, Listener([&](Event&) {
                            // Acts on the second tick, when a has been ticked and b has not. b
                            // still moves to 20 in that tick, although it is stopped by then.
                            if (a->time() != 2) return;
                            b->stop();
                            c = std::make_shared<Tween>(late.get(), "x", fe::None::easeNone, 0, 100, 10);
                        }));
    m.frames(2);
    EXPECT_EQ(s->y(), 20) << "stopped during the tick, ticked once more";
    EXPECT_EQ(late->x(), 0) << "started during the tick: not ticked yet";
    m.frames();
    EXPECT_EQ(s->y(), 20);
    // The new tween takes its first step one tick after it was made, while b stays where it
    // stopped.
    EXPECT_EQ(late->x(), 10);
}

TEST(FlTweenLife, RunsWithoutAReferenceAndStopsWithItsObject) {
    Movie m;
    auto s = m.sprite();
    auto gone = m.sprite();
    int finished = 0;
    TweenEngine& engine = TweenEngine::current();
    {
        // Dropped at once: nobody can listen, but the motion goes on.
        std::make_shared<Tween>(s.get(), "alpha", fe::Strong::easeOut, 1, 0, 3);
        // Dropped with a listener on it: the listener still hears the end.
        auto t = std::make_shared<Tween>(s.get(), "y", Power2::easeOut, 0, 40, 2);
        t->addEventListener(TweenEvent::MOTION_FINISH, Listener([&](Event&) { ++finished; }));
        std::make_shared<Tween>(gone.get(), "x", fe::None::easeNone, 0, 40, 4);
    }
    // All three tweens still run, although the pointers to them are gone.
    EXPECT_EQ(engine.runningMotions(), 3u);
    m.frames();
    // One of two frames: 40 * (1 - 0.5^3) = 35.
    EXPECT_NEAR(s->y(), 35, 1e-9);  // cubic ease-out at half-way
    // Destroys the sprite while its tween runs. That tween of 4 frames would finish on the fifth
    // tick, so a count of 0 after four ticks shows that it ended with its object.
    gone.reset();
    m.frames(3);
    EXPECT_EQ(s->alpha(), 0);
    EXPECT_EQ(s->y(), 40);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(engine.runningMotions(), 0u);
}

TEST(FlTweenArguments, UnknownPropertyAndEndlessDuration) {
    Movie m;
    auto s = m.sprite();
    // A try block rather than EXPECT_THROW, because the number of the error is checked as well.
    try {
        Tween t(s.get(), "depth", fe::None::easeNone, 0, 1, 4);
        FAIL() << "an unknown property is an error";
    } catch (const ScriptError& e) {
        EXPECT_EQ(e.errorID(), 1069);
    }
    // A duration of 0 means no end: x stays at the begin value and the tween keeps playing.
    auto endless = std::make_shared<Tween>(s.get(), "x", fe::None::easeNone, 0, 100, 0);
    m.frames(50);
    EXPECT_EQ(s->x(), 0);
    EXPECT_TRUE(endless->isPlaying());
    // Such a tween does not finish by itself, so the test has to stop it.
    endless->stop();
}

}  // namespace
