/*
 * Checks a movie's orientation, touch input mode and wall clock, and the memory figure of the
 * process. Static calls such as StageOrientation::change and Date::now find the current movie
 * themselves, so the tests that need one build a Movie first. Results are then read back through
 * that player's stage or runtime. The clock tests steer the time through the runtime's DeviceClock
 * service.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/device/Date.h"
#include "platform/device/DeviceClock.h"
#include "platform/device/Multitouch.h"
#include "platform/device/MultitouchInputMode.h"
#include "platform/device/StageOrientation.h"
#include "platform/device/StageOrientationEvent.h"
#include "platform/device/System.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/display/Sprite.h"
#include "platform/events/TouchEvent.h"
#include "platform/player/Create.h"
#include "support/TestPlayer.h"

using namespace platform;

namespace {

using Lines = std::vector<std::string>;
constexpr const char* kMovie = R"({"symbols":{"MainTimeline":{"frames":1}}})";

// The player is started in the constructor, so declaring a Movie is enough to have a running
// current movie.
struct Movie {
    testing_support::TestPlayer player{kMovie};
    Movie() { player.start(); }
};

TEST(DeviceOrientation, ChangeUpdatesTheStageAndDispatchesOnlyWhenSomethingChanged) {
    Movie m;
    Stage& stage = m.player.stage();
    Lines log;
    stage.addEventListener(StageOrientationEvent::ORIENTATION_CHANGE, Listener([&](Event& e) {
        // A cast to a reference throws when the type is wrong, so an event of another class can't
        // pass unnoticed.
        auto& o = dynamic_cast<StageOrientationEvent&>(e);
        // The stage already shows the new orientation.
        log.push_back(o.beforeOrientation + ">" + o.afterOrientation + " " + stage.orientation + "/" +
                      stage.deviceOrientation + (e.target() == &stage ? "" : " wrong target"));
    }));
    StageOrientation::change(StageOrientation::UPSIDE_DOWN);
    // This repeats the values already set and logs nothing, so five calls give four lines. The
    // second "flipped" call changes the device orientation alone and still dispatches, with the
    // same orientation before and after.
    StageOrientation::change(StageOrientation::UPSIDE_DOWN);
    StageOrientation::change(stage, "flipped", StageOrientation::ROTATED_LEFT);
    StageOrientation::change(stage, "flipped", StageOrientation::ROTATED_RIGHT);
    StageOrientation::change(StageOrientation::DEFAULT);
    EXPECT_EQ(log, (Lines{"default>upsideDown upsideDown/upsideDown", "upsideDown>flipped flipped/rotatedLeft",
                          "flipped>flipped flipped/rotatedRight", "flipped>default default/default"}));
}

TEST(DeviceOrientation, EventIsNotSeenBelowTheStage) {
    Movie m;
    auto child = create<Sprite>();
    m.player.root().addChild(child);
    int heard = 0;
    child->addEventListener(StageOrientationEvent::ORIENTATION_CHANGE, Listener([&](Event&) { ++heard; }));
    m.player.root().addEventListener(StageOrientationEvent::ORIENTATION_CHANGE, Listener([&](Event&) { ++heard; }));
    // The event goes to the stage itself, so listeners on the root and on its child must both stay
    // silent.
    StageOrientation::change(StageOrientation::ROTATED_LEFT);
    EXPECT_EQ(heard, 0);
}

TEST(DeviceMultitouch, InputModeIsTheMoviesInputRouterMode) {
    Movie m;
    // The static setter and the movie's input router must share one mode, so it is read back from
    // both sides.
    Multitouch::setInputMode(MultitouchInputMode::TOUCH_POINT);
    EXPECT_EQ(m.player.runtime().input().inputMode(), "touchPoint");
    EXPECT_EQ(Multitouch::inputMode(), "touchPoint");

    // Touches now arrive as touch events as well.
    Lines log;
    m.player.stage().addEventListener(TouchEvent::TOUCH_BEGIN, Listener([&](Event&) { log.push_back("touch"); }));
    m.player.touchBegin(0, 10, 10);
    m.player.touchEnd(0, 10, 10);
    EXPECT_EQ(log, Lines{"touch"});

    Multitouch::setInputMode(MultitouchInputMode::NONE);
    EXPECT_EQ(m.player.runtime().input().inputMode(), "none");
}

TEST(DeviceSystem, TotalMemoryIsResidentBytesAndGrowsWithTouchedMemory) {
    const uint64_t before = System::totalMemory();
    EXPECT_GT(before, 0u);
    // This is 64 MiB. Filling it with ones writes to its pages, which makes them resident; memory
    // that is merely reserved would not raise the figure.
    constexpr size_t kBlock = 64u << 20;
    std::vector<char> block(kBlock, 1);
    const uint64_t after = System::totalMemory();
    // Half the block is enough, which leaves room for other pages of the process to be given back
    // in the meantime.
    EXPECT_GE(after, before + kBlock / 2);
    EXPECT_EQ(block[kBlock - 1], 1);
}

TEST(DeviceWallClock, FixedTimeAdvancesOnlyWhenToldAndIsPerMovie) {
    Movie m;
    DeviceClock& clock = m.player.runtime().service<DeviceClock>();
    EXPECT_FALSE(clock.fixed());
    clock.setFixedTime(1577836800000);  // 2020-01-01T00:00:00Z
    EXPECT_EQ(Date::now(), 1577836800000);
    EXPECT_EQ(Date().getTime(), 1577836800000);
    // Playing frames must not move a fixed clock. Only advance does: 1577836800000 plus a day of
    // 86400000 is 1577923200000.
    m.player.advanceFrames(50);
    EXPECT_EQ(Date::now(), 1577836800000);
    clock.advance(86400000);
    EXPECT_EQ(Date::now(), 1577923200000);
    {
        Movie other;  // its own clock, on the system time
        // The bound is 1 January 2021, so the test needs a machine whose clock is later than that.
        EXPECT_GT(Date::now(), 1577923200000 + 86400000.0 * 365);
    }
    EXPECT_EQ(Date::now(), 1577923200000);
}

TEST(DeviceWallClock, SystemClockWithOffsetAndWithoutMovie) {
    const double before = DeviceClock::systemNowMs();
    const double noMovie = Date::now();
    // Real time passes between the calls, so the value is held between two system readings instead
    // of being compared with one.
    EXPECT_GE(noMovie, before);
    EXPECT_LE(noMovie, DeviceClock::systemNowMs());
    EXPECT_EQ(noMovie, static_cast<double>(static_cast<int64_t>(noMovie)));  // whole milliseconds

    Movie m;
    DeviceClock& clock = m.player.runtime().service<DeviceClock>();
    const double day = 86400000;
    // On a clock that isn't fixed, advance shifts the running system time, here by one day.
    clock.advance(day);
    const double low = DeviceClock::systemNowMs() + day;
    const double shifted = Date::now();
    EXPECT_GE(shifted, low);
    EXPECT_LE(shifted, DeviceClock::systemNowMs() + day);

    clock.setFixedTime(5);
    clock.useSystemClock();
    EXPECT_FALSE(clock.fixed());
    // Going back to the system clock must also drop the earlier shift. Had it stayed, the time
    // would be a full day ahead and fail the half-day bound.
    EXPECT_LT(Date::now(), DeviceClock::systemNowMs() + day / 2);
}

}  // namespace
