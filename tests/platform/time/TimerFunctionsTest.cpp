/*
 * Steps a one-frame movie by hand to pin down how setTimeout and setInterval number, order, repeat
 * and cancel their callbacks, and how these run alongside Timer objects. Each test builds its
 * Movie first, arms callbacks that write into local variables, advances frames and then compares
 * what was written. Virtual time moves only with those frames, so a callback armed between two
 * advances waits for the next one, and expected times are whole multiples of the 20 ms frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/events/Object.h"
#include "platform/events/TimerEvent.h"
#include "platform/time/Timer.h"
#include "platform/time/TimerFunctions.h"
#include "support/TestPlayer.h"

using namespace platform;

namespace {

using Log = std::vector<std::string>;
constexpr const char* kMovie = R"({"symbols":{"MainTimeline":{"frames":1}}})";

struct Movie {
    testing_support::TestPlayer player{kMovie};
    Movie() { player.start(); }
    int64_t frame() { return player.runtime().clock().frameIndex(); }
};

TEST(TimersIds, OneCounterFromOneForBothKindsButNotForTimers) {
    Movie m;
    auto timer = std::make_shared<Timer>(10);
    EXPECT_EQ(setTimeout([] {}, 100), 1u);
    timer->start();
    EXPECT_EQ(setInterval([] {}, 100), 2u);
    timer->stop();
    timer->start();
    // A zero delay takes an id like any other and does not call back at once; it waits for the
    // frame advanced below.
    EXPECT_EQ(setTimeout([] {}, 0), 3u);
    m.player.advanceFrames(1);  // the time-out fires; its id is not reused
    EXPECT_EQ(setInterval([] {}, 100), 4u);
}

TEST(TimersClear, EitherClearCancelsEitherKind) {
    struct Case {
        bool interval;
        void (*clear)(unsigned);
        const char* what;
    };
    const std::vector<Case> cases = {
        {false, clearTimeout, "clearTimeout on a time-out"},
        {false, clearInterval, "clearInterval on a time-out"},
        {true, clearTimeout, "clearTimeout on an interval"},
        {true, clearInterval, "clearInterval on an interval"},
    };
    for (const Case& c : cases) {
        Movie m;
        int cleared = 0, kept = 0;
        const unsigned id = c.interval ? setInterval([&] { ++cleared; }, 40) : setTimeout([&] { ++cleared; }, 40);
        // Due at 20, 40, 60, 80 and 100 ms, so the five frames below give exactly five calls if no
        // clear touches it.
        setInterval([&] { ++kept; }, 20);
        c.clear(0);
        c.clear(id + 100);
        // Reaches 20 ms, short of the 40 ms delay, so the clear that follows acts on a callback
        // that is armed but has not fired.
        m.player.advanceFrames(1);
        c.clear(id);
        m.player.advanceFrames(4);
        EXPECT_EQ(cleared, 0) << c.what;
        EXPECT_EQ(kept, 5) << c.what << ": clearing 0 or an unknown id touches nothing";
    }
}

TEST(TimersClear, AnIntervalCanClearItselfFromItsCallback) {
    Movie m;
    int calls = 0;
    unsigned id = 0;
    // The callback captures id by reference because the value is known only once setInterval
    // returns; a copy would still hold 0. Calls come at 20 and 40 ms, the second one clears, and
    // the last three frames stay quiet.
    id = setInterval([&] {
        if (++calls == 2) clearInterval(id);
    }, 20);
    m.player.advanceFrames(5);
    EXPECT_EQ(calls, 2);
}

TEST(TimersClear, ClearingEveryIdDownToZeroSparesTimerObjects) {
    Movie m;
    int timeouts = 0, ticks = 0;
    auto timer = std::make_shared<Timer>(20);
    timer->addEventListener(TimerEvent::TIMER, Listener([&](Event&) { ++ticks; }));
    // The calls here take ids 1, 2 and 3 and the loop's own interval takes 4, so the loop walks 4,
    // 3, 2, 1. The Timer started in between has no id in that range to be cleared by.
    setTimeout([&] { ++timeouts; }, 40);
    timer->start();
    setInterval([&] { ++timeouts; }, 20);
    setTimeout([&] { ++timeouts; }, 60);

    // The game's clear-everything idiom.
    for (unsigned id = setInterval([&] { ++timeouts; }, 100); id > 0; --id) clearInterval(id);

    m.player.advanceFrames(10);
    EXPECT_EQ(timeouts, 0);
    EXPECT_EQ(ticks, 10);
    EXPECT_TRUE(timer->running());
    // The one entry left is the Timer's next tick.
    EXPECT_EQ(m.player.runtime().scheduler().pendingCount(), 1u);
}

// The firing frame is the arming time plus the delay, rounded up to a whole frame and never
// earlier than the next one. Armed at frame 3 (60 ms) for 30 ms, a callback is due at 90 and fires
// at 100, frame 5. A delay of -5 behaves like 0.
TEST(TimersOrder, FiresInTheFirstFrameThatReachesTheDueTime) {
    struct Case {
        int armAtFrame;
        double delay;
        int64_t firesAtFrame;
    };
    // A frame lasts 20 ms.
    const std::vector<Case> cases = {
        {0, 0, 1},  {0, -5, 1}, {0, 1, 1},   {0, 20, 1},  {0, 21, 2},
        {0, 40, 2}, {0, 50, 3}, {0, 100, 5}, {3, 30, 5},  {3, 40, 5},
    };
    for (const Case& c : cases) {
        Movie m;
        m.player.advanceFrames(c.armAtFrame);
        // No frame or time is -1, so a callback that never ran fails the checks below.
        int64_t firedAt = -1, timerAt = -1;
        setTimeout([&] {
            firedAt = m.frame();
            timerAt = getTimer();
        }, c.delay);
        m.player.advanceFrames(8);
        EXPECT_EQ(firedAt, c.firesAtFrame) << "armed at frame " << c.armAtFrame << " for " << c.delay << " ms";
        EXPECT_EQ(timerAt, c.firesAtFrame * 20);
    }
}

TEST(TimersOrder, EqualDueTimesFireInArmingOrder) {
    Movie m;
    Log log;
    setTimeout([&] { log.push_back("late"); }, 30);  // due 30, ahead of nothing
    setTimeout([&] { log.push_back("a"); }, 40);
    const unsigned interval = setInterval([&] { log.push_back("b"); }, 40);
    auto timer = std::make_shared<Timer>(40, 1);
    timer->addEventListener(TimerEvent::TIMER, Listener([&](Event&) { log.push_back("timer"); }));
    timer->start();
    setTimeout([&] { log.push_back("c"); }, 40);
    setTimeout([&] { log.push_back("early"); }, 25);  // armed last, due first
    m.player.advanceFrames(2);  // all fire at 40 ms
    EXPECT_EQ(log, (Log{"early", "late", "a", "b", "timer", "c"}));
    clearInterval(interval);
}

TEST(TimersOrder, AnIntervalReArmsFromNow) {
    struct Case {
        double delay;
        std::vector<int64_t> firesAt;  // ms
    };
    const std::vector<Case> cases = {
        {20, {20, 40, 60, 80}},
        {30, {40, 80, 120, 160}},
        {50, {60, 120, 180, 240}},
    };
    for (const Case& c : cases) {
        Movie m;
        // The frame limit in the loop below turns an interval that never fires into a failed
        // comparison instead of an endless loop.
        std::vector<int64_t> fired;
        // With 30 ms the first call is due at 30 and comes at 40; the next is due at 40 + 30 = 70
        // and comes at 80. Counting from the due time would give 60 instead.
        setInterval([&] { fired.push_back(getTimer()); }, c.delay);
        while (fired.size() < c.firesAt.size() && m.frame() < 100) m.player.advanceFrames(1);
        EXPECT_EQ(fired, c.firesAt) << "every " << c.delay << " ms";
    }
}

class Receiver : public Object {
public:
    void take(int n, const std::string& s) { got.push_back(s + std::to_string(n)); }
    void ping() { got.push_back("ping"); }
    std::vector<std::string> got;
};

TEST(TimersCallbacks, ExtraArgumentsReachTheMember) {
    Movie m;
    auto r = std::make_shared<Receiver>();
    setTimeout(r.get(), &Receiver::take, 20, 7, std::string("seven="));
    // Four frames reach 80 ms, so this fires at 40 and 80, with the same stored arguments both
    // times.
    const unsigned id = setInterval(r.get(), &Receiver::take, 40, 1, "one=");
    m.player.advanceFrames(4);
    clearInterval(id);
    EXPECT_EQ(r->got, (std::vector<std::string>{"seven=7", "one=1", "one=1"}));
}

TEST(TimersCallbacks, DestroyedOwnersAndThrowingCallbacks) {
    Movie m;
    m.player.expectUncaughtErrors();
    std::vector<std::string> survivors;
    {
        // The only owner ends with this block, before any frame runs, so both callbacks come due
        // for a Receiver that is gone. They must add no error to the count checked at the end.
        auto r = std::make_shared<Receiver>();
        setTimeout(r.get(), &Receiver::ping, 20);
        setInterval(r.get(), &Receiver::ping, 20);
    }
    setTimeout([] { throw std::runtime_error("broken time-out"); }, 20);
    setInterval([] { throw std::runtime_error("broken interval"); }, 20);
    // Armed last for the same 20 ms, this shows that a callback that throws does not stop the ones
    // after it.
    setTimeout([&] { survivors.push_back("after"); }, 20);
    m.player.advanceFrames(2);
    EXPECT_EQ(survivors, (std::vector<std::string>{"after"}));
    // The broken interval stays armed and fails again in the second frame.
    EXPECT_EQ(m.player.runtime().uncaughtErrors().size(), 3u);
}

}  // namespace
