#include <gtest/gtest.h>

#include <vector>

#include "core/MainTimeline.h"
#include "platform/time/TimerFunctions.h"
#include "support/GameTestPlayer.h"
#include "support/MissionRig.h"

namespace {

using longshot::MainTimeline;
using testing_support::GameTestPlayer;
using testing_support::enterMission;

// The mission's own sway is stopped; a new one of amplitude 12 starts now.
void restartSway(MainTimeline& m) {
    m.cleanUpControls();
    m.swayActive = false;
    m.swayValue = 12;
    m.stabilitySwayTime = 2;
    m.swayDown();
}

double holderY(GameTestPlayer& p) {
    return p.get("root.scene_holder.mission_holder").y();
}

}  // namespace

TEST(ScopeSway, LegsRunBetweenTheBoundsAndChainForever) {
    GameTestPlayer p;
    enterMission(p);
    MainTimeline& m = p.main();
    restartSway(m);
    EXPECT_DOUBLE_EQ(holderY(p), -12);  // the first leg jumps to the top
    struct Point {
        double atMs, y, tolerance;
    };
    // Each leg starts on the frame the previous one ends, so legs drift by up to a frame.
    const std::vector<Point> points = {
        {1000, 0, 0.5}, {2000, 12, 0.05}, {3020, 0, 0.5}, {4020, -12, 0.05}, {5040, 0, 0.5}, {6040, 12, 0.05},
    };
    double now = 0;
    for (const Point& point : points) {
        SCOPED_TRACE(point.atMs);
        p.advanceMs(point.atMs - now);
        now = point.atMs;
        EXPECT_NEAR(holderY(p), point.y, point.tolerance);
        EXPECT_TRUE(m.swayActive);
    }
}

TEST(ScopeSway, SecondStartWhileRunningDoesNothing) {
    GameTestPlayer p;
    enterMission(p);
    MainTimeline& m = p.main();
    restartSway(m);
    p.advanceMs(500);
    const auto leg = m.stabilitySwayTween;
    const double y = holderY(p);
    m.swayDown();
    EXPECT_EQ(m.stabilitySwayTween, leg);
    EXPECT_DOUBLE_EQ(holderY(p), y);
    p.advanceMs(1500);  // the leg still ends at its own time
    EXPECT_NEAR(holderY(p), 12, 0.05);
}

TEST(ScopeSway, StoppedLegHoldsThenFinishesItsRemainingTime) {
    GameTestPlayer p;
    enterMission(p);
    MainTimeline& m = p.main();
    restartSway(m);
    p.advanceMs(500);
    m.terminateStabilityTween();
    const double held = holderY(p);
    EXPECT_LT(held, -5);
    p.advanceMs(3000);
    EXPECT_DOUBLE_EQ(holderY(p), held);

    m.resumeSwayTween();
    p.advanceMs(1000);  // 1.5 s into the leg: -12 + 24 * 0.875
    EXPECT_NEAR(holderY(p), 9, 0.5);
    p.advanceMs(500);
    EXPECT_NEAR(holderY(p), 12, 0.05);
}

TEST(ScopeSway, ShotPauseResumesAfterTheTimeout) {
    GameTestPlayer p;
    enterMission(p);
    MainTimeline& m = p.main();
    restartSway(m);
    p.advanceMs(500);
    m.terminateStabilityTween();
    m.resumeSwayTweenTimeout = platform::setTimeout([&m] { m.resumeSwayTween(); }, 600);
    const double held = holderY(p);
    p.advanceMs(580);
    EXPECT_DOUBLE_EQ(holderY(p), held);
    p.advanceMs(200);
    EXPECT_GT(holderY(p), held);
}

TEST(ScopeSway, NothingMovesOnAfterTheMissionEnded) {
    GameTestPlayer p;
    enterMission(p);
    MainTimeline& m = p.main();
    restartSway(m);
    p.advanceMs(500);

    // A leg that ends after the tear-down starts no other leg.
    m.missionLive = false;
    const auto leg = m.stabilitySwayTween;
    p.advanceMs(2000);
    EXPECT_EQ(m.stabilitySwayTween, leg);
    EXPECT_NEAR(holderY(p), 12, 0.05);
    p.advanceMs(1000);
    EXPECT_NEAR(holderY(p), 12, 0.05);

    // A late resume of a stopped leg does nothing either.
    m.missionLive = true;
    restartSway(m);
    p.advanceMs(500);
    m.terminateStabilityTween();
    const double held = holderY(p);
    m.missionLive = false;
    m.resumeSwayTween();
    p.advanceMs(1000);
    EXPECT_DOUBLE_EQ(holderY(p), held);

    // The tear-down of the controls cancels a pending resume.
    m.missionLive = true;
    m.resumeSwayTweenTimeout = platform::setTimeout([&m] { m.resumeSwayTween(); }, 100);
    m.cleanUpControls();
    p.advanceMs(1000);
    EXPECT_DOUBLE_EQ(holderY(p), held);
    EXPECT_EQ(m.resumeSwayTweenTimeout, 0u);
}
