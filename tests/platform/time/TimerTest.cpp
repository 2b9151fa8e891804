/*
 * Checks the Timer class against the virtual clock: when it ticks and completes, how start, stop
 * and reset treat the count and the countdown, and which delays it refuses. Most tests go through
 * TimerRig, which turns each event into a log string, so a whole run is compared as one list.
 * Ticks land on 20 ms frames, and the next countdown starts from the frame that ticked.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/events/ScriptError.h"
#include "platform/events/TimerEvent.h"
#include "platform/time/Timer.h"
#include "platform/time/TimerFunctions.h"
#include "support/TestPlayer.h"

using namespace platform;

namespace {

using Log = std::vector<std::string>;
constexpr const char* kMovie = R"({"symbols":{"MainTimeline":{"frames":1}}})";

// A started movie and a timer whose events are logged as "timer@ms" and "complete@ms".
struct TimerRig {
    testing_support::TestPlayer player{kMovie};
    std::shared_ptr<Timer> timer;
    Log log;

    // The listeners capture this, so a rig must stay where it was built; a copy's timer would go
    // on writing to the first rig's log.
    TimerRig(double delay, int repeatCount) {
        player.start();
        timer = std::make_shared<Timer>(delay, repeatCount);
        for (const char* type : {TimerEvent::TIMER, TimerEvent::TIMER_COMPLETE})
            timer->addEventListener(type, Listener([this](Event& e) {
                EXPECT_EQ(e.target(), timer.get());
                // The number after # is the count read during dispatch, so "complete@300#3" also
                // shows that the count is raised before completion is announced.
                log.push_back(std::string(e.type() == TimerEvent::TIMER ? "timer" : "complete") + "@" +
                              std::to_string(getTimer()) + "#" + std::to_string(timer->currentCount()));
            }));
    }
};

TEST(TimersTimer, TicksEveryDelayAndCompletesInTheLastTick) {
    struct Case {
        int startAtFrame;
        double delay;
        int repeatCount;
        int runFrames;
        Log expected;
    };
    // In the second row the timer starts at 40 ms, is due at 90 and ticks at 100; the next tick is
    // due at 150 and comes at 160, with completion in the same frame.
    const std::vector<Case> cases = {
        {0, 100, 3, 20, {"timer@100#1", "timer@200#2", "timer@300#3", "complete@300#3"}},
        {2, 50, 2, 10, {"timer@100#1", "timer@160#2", "complete@160#2"}},
        {0, 20, 0, 4, {"timer@20#1", "timer@40#2", "timer@60#3", "timer@80#4"}},
        {0, 30, 1, 10, {"timer@40#1", "complete@40#1"}},
    };
    for (const Case& c : cases) {
        TimerRig r(c.delay, c.repeatCount);
        r.player.advanceFrames(c.startAtFrame);
        r.timer->start();
        r.player.advanceFrames(c.runFrames);
        EXPECT_EQ(r.log, c.expected) << c.delay << " ms × " << c.repeatCount;
        // A repeat count of 0 means no limit, so only that timer is still running.
        EXPECT_EQ(r.timer->running(), c.repeatCount == 0);
    }
}

TEST(TimersTimer, StartStopAndReset) {
    TimerRig r(100, 3);
    r.timer->start();
    r.player.advanceFrames(3);
    // A restarted countdown would tick at 160, not at 100.
    r.timer->start();  // already running: the countdown goes on
    r.player.advanceFrames(2);
    EXPECT_EQ(r.log, (Log{"timer@100#1"}));

    r.timer->stop();  // keeps the count; no event
    r.player.advanceFrames(10);
    EXPECT_EQ(r.timer->currentCount(), 1);
    EXPECT_FALSE(r.timer->running());
    r.timer->start();  // at 300: the full delay again
    r.player.advanceFrames(10);
    EXPECT_EQ(r.log, (Log{"timer@100#1", "timer@400#2", "timer@500#3", "complete@500#3"}));

    r.log.clear();
    // The count goes from 3 to 4, past the limit of 3, so completion must be tested as "at or
    // over" rather than "equal".
    r.timer->start();  // finished but not reset: one more tick and completion
    r.player.advanceFrames(10);
    EXPECT_EQ(r.log, (Log{"timer@600#4", "complete@600#4"}));

    r.log.clear();
    r.timer->start();
    r.player.advanceFrames(1);
    // Comes 20 ms into a new countdown, so it has to cancel the pending tick as well as zero the
    // count.
    r.timer->reset();
    EXPECT_EQ(r.timer->currentCount(), 0);
    EXPECT_FALSE(r.timer->running());
    r.player.advanceFrames(10);
    EXPECT_TRUE(r.log.empty());
}

TEST(TimersTimer, ChangesWhileRunning) {
    TimerRig r(100, 0);
    r.timer->start();
    r.player.advanceFrames(3);
    // Due at 60 + 40 = 100, and then every 40 ms from there.
    r.timer->setDelay(40);  // at 60: restarts the countdown from now
    r.player.advanceFrames(5);
    EXPECT_EQ(r.log, (Log{"timer@100#1", "timer@140#2"}));
    // Stopping this way sends no completion event: the log still has two entries at the end.
    r.timer->setRepeatCount(2);  // already reached: stops
    EXPECT_FALSE(r.timer->running());
    r.player.advanceFrames(5);
    EXPECT_EQ(r.log.size(), 2u);
}

TEST(TimersTimer, ADelayOutOfRangeIsARangeError) {
    testing_support::TestPlayer p(kMovie);
    p.start();
    const double inf = std::numeric_limits<double>::infinity();
    for (double bad : {-1.0, -0.5, inf, -inf, std::numeric_limits<double>::quiet_NaN()}) {
        try {
            Timer t(bad);
            ADD_FAILURE() << "Timer(" << bad << ") did not throw";
        } catch (const ScriptError& e) {
            EXPECT_EQ(e.name(), "RangeError");
            EXPECT_EQ(e.errorID(), 2066);
        }
        Timer ok(10);
        // A refused delay must leave the old value of 10 in place.
        EXPECT_THROW(ok.setDelay(bad), ScriptError) << bad;
        EXPECT_EQ(ok.delay(), 10);
    }
    EXPECT_NO_THROW(Timer(0));
}

TEST(TimersClock, GetTimerFollowsTheVirtualClock) {
    testing_support::TestPlayer p(kMovie);
    p.start();
    EXPECT_EQ(getTimer(), 0);
    p.advanceFrames(3);
    EXPECT_EQ(getTimer(), 60);
    // From 60 ms, 50 more would be 110; the player goes on to the end of that frame.
    p.advanceMs(50);  // whole frames: up to 120
    EXPECT_EQ(getTimer(), 120);
    EXPECT_EQ(p.nowMs(), 120);
}

}  // namespace
