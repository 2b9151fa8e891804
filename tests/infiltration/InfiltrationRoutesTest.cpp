/*
 * Plays the mission from the hub to its end along chosen taps, then checks what the main timeline
 * is left with. Tap lists are built from shared pieces: a way to the first checkpoint, then the
 * taps that follow it, joined by concat and handed to the rig, which plays to each frame before
 * tapping. Three parameterised suites use them for whole runs, for the edges of the quick-time
 * windows, and for failures followed by a retry. Each test makes its own rig, so they share no
 * state, but within a test the steps must rise in frame order because the rig only plays forward.
 */
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "infiltration/InfiltrationRig.h"
#include "platform/display/DisplayObjectContainer.h"

namespace {

using testing_support::InfiltrationRig;
using Steps = std::vector<InfiltrationRig::Step>;

// The taps of one successful attempt, from the first checkpoint on.
Steps fromFirstCheckpoint() {
    // On this stretch the counters come to 1 target, 3 witnesses and 7 shots, all hits: {0,1,3,3}
    // for btn2 at 4830, {0,2,2,2} at 6800 and {1,0,2,2} for btn2 at 8675. The quick-times add
    // nothing.
    return {{4640, {"btn1", "btn2"}},  // quick-time A
            {4830, {"btn2"}},          // sneak
            {6300, {"btn1"}},          // quick-time B
            {6470, {"btn1", "btn2"}},  // quick-time C
            {6800, {"btn1"}},          {7869, {"btn2"}}, {8080, {"btn1"}}, {8675, {"btn2"}}};
}

// Takes the first list by value, so a caller's list stays as it was. The frames of `b` must come
// after those of `a`, or playTo would wait for a frame already passed and throw.
Steps concat(Steps a, const Steps& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The three ways to the first checkpoint.
Steps strangleRightLeft() {
    // Adds 2 witnesses and no shots before the checkpoint: one at 282 and one for btn2 at 576.
    return {{168, {"btn1"}},  {282, {"btn1"}},  {576, {"btn2"}}, {1065, {"btn1"}},
            {2029, {"btn1"}}, {2399, {"btn1"}}, {4407, {"btn1"}}};
}
Steps shootRightFist() {
    // Adds 3 witnesses and 2 shots before the checkpoint. There is no step at 4407 because the
    // door opened at 3088 leads to the jump at 3436, which goes straight to the checkpoint's
    // label.
    return {{168, {"btn1"}}, {282, {"btn1"}}, {576, {"btn1"}}, {1502, {"btn1"}}, {2029, {"btn1"}}, {2399, {"btn2"}},
            {3088, {"btn1"}}};
}
Steps strangleGas() {
    // Adds 3 witnesses and no shots: at 282, at 576, and for btn2 at 2029.
    return {{168, {"btn1"}}, {282, {"btn1"}}, {576, {"btn2"}}, {1065, {"btn1"}}, {2029, {"btn2"}}, {4407, {"btn1"}}};
}

struct Totals {
    int targets, witnesses, shotsFired, shotsHit;
};

// Reads the main timeline only, so it can run after the holder has left the stage, and must: the
// Results scene is expected to be current by then.
void expectHandedOver(InfiltrationRig& rig, const Totals& t) {
    auto& m = rig.main();
    EXPECT_EQ(m.currentScene().name, "Results");
    EXPECT_EQ(m.missionResult, "success");
    EXPECT_TRUE(m.infiltration_mission_loaded);
    EXPECT_EQ(m.targetsKilled, t.targets);
    EXPECT_EQ(m.witnessesKilled, t.witnesses);
    EXPECT_EQ(m.shotsFired, t.shotsFired);
    EXPECT_EQ(m.shotsHit, t.shotsHit);
}

// ---- whole successful runs ----

struct RouteCase {
    const char* name;
    // A function, not a finished list, so the test builds the steps when it runs.
    Steps (*toCheckpoint)();
    Totals totals;
    const char* platform;
};

// GoogleTest finds this by its name and namespace and prints the case by name in its messages
// instead of as raw bytes.
void PrintTo(const RouteCase& c, std::ostream* os) { *os << c.name; }

class InfiltrationRoute : public ::testing::TestWithParam<RouteCase> {};

// The route's own taps come first and the common ones second, so the totals are the sum of both
// parts: StrangleRightLeft has 2 + 3 = 5 witnesses and 0 + 7 shots, ShootRightFist 3 + 3 = 6 and 2
// + 7 = 9.
TEST_P(InfiltrationRoute, RunsToTheResultsWithItsTotalsAndBothTimelinesInStep) {
    const RouteCase& c = GetParam();
    InfiltrationRig rig(InfiltrationRig::onPlatform(c.platform));
    rig.enter();
    rig.follow(concat(c.toCheckpoint(), fromFirstCheckpoint()));
    EXPECT_EQ(rig.holder().infiltration_checkpoint, "final_boss") << "the label current at 7869";
    rig.playTo(9714);
    rig.advance();
    EXPECT_TRUE(rig.holder().fadeout_mc->isPlaying()) << "the success fade";
    // The hand-over is due about 25 frames after 9714, so 40 leaves a margin and still throws soon
    // if the holder stays.
    rig.playUntilGone(40);
    EXPECT_TRUE(rig.lockStepFault.empty()) << rig.lockStepFault;
    // 500 ms (25 frames) after 9714 the time-out sends the holder to its end
    // frame, which hands over and leaves in the same step: 9740 is never shown.
    EXPECT_EQ(rig.framesShown.back(), 9738);
    expectHandedOver(rig, c.totals);
    EXPECT_FALSE(rig.main().infiltration_movie->isPlaying()) << "the movie stops when the holder leaves";
    EXPECT_EQ(rig.main().infiltration_movie->parent(), nullptr);
}

// Every route runs once per platform with the same totals, so a difference between desktop and
// touch shows up as a failing pair member.
INSTANTIATE_TEST_SUITE_P(
    Routes, InfiltrationRoute,
    ::testing::Values(RouteCase{"StrangleRightLeft_Desktop", strangleRightLeft, {1, 5, 7, 7}, "Adobe Windows"},
                      RouteCase{"ShootRightFist_Desktop", shootRightFist, {1, 6, 9, 9}, "Adobe Windows"},
                      RouteCase{"StrangleGas_Desktop", strangleGas, {1, 6, 7, 7}, "Adobe Windows"},
                      RouteCase{"StrangleRightLeft_Touch", strangleRightLeft, {1, 5, 7, 7}, "iOS"},
                      RouteCase{"ShootRightFist_Touch", shootRightFist, {1, 6, 9, 9}, "iOS"},
                      RouteCase{"StrangleGas_Touch", strangleGas, {1, 6, 7, 7}, "iOS"}),
    [](const auto& tp) { return std::string(tp.param.name); });

// ---- the quick-time windows at their edges ----

struct QuickTimeCase {
    const char* name;
    Steps before;  // the taps that lead to the window
    // A tap counts from windowFirst up to the frame before the deadline. Window A is 4638 to 4749
    // with its deadline at 4750.
    int windowFirst, deadline;
    Steps taps;
    int firstAfterDeadline;  // the first holder frame after the deadline
    bool jumpsOnTap;         // the last tap completes it and jumps there at once
};

Steps toA() { return strangleGas(); }
// Window B lies behind a completed window A and the sneak choice, so both are part of the way
// there; toC likewise adds the tap that passes B.
Steps toB() { return concat(strangleGas(), {{4640, {"btn1", "btn2"}}, {4830, {"btn2"}}}); }
Steps toC() { return concat(toB(), {{6300, {"btn1"}}}); }

// The outcomes differ per window. Completing A jumps to 4751 on the second tap, while B and C,
// when completed, play through their deadline to the next frame, 6357 or 6564. A miss goes to
// 5767, 7018 or 7251, and tapping one button twice does not stand in for the other.
const QuickTimeCase kQuickTimes[] = {
    {"A_FirstAndLastFrame", toA(), 4638, 4750, {{4638, {"btn1"}}, {4749, {"btn2"}}}, 4751, true},
    {"A_SecondFirst", toA(), 4638, 4750, {{4700, {"btn2"}}, {4701, {"btn1"}}}, 4751, true},
    {"A_BothInOneFrame", toA(), 4638, 4750, {{4749, {"btn1", "btn2"}}}, 4751, true},
    {"A_OneButtonTwice", toA(), 4638, 4750, {{4640, {"btn1"}}, {4641, {"btn1"}}}, 5767, false},
    {"A_None", toA(), 4638, 4750, {}, 5767, false},
    {"B_FirstFrame", toB(), 6297, 6356, {{6297, {"btn1"}}}, 6357, false},
    {"B_LastFrame", toB(), 6297, 6356, {{6355, {"btn1"}}}, 6357, false},
    {"B_None", toB(), 6297, 6356, {}, 7018, false},
    {"C_FirstAndLastFrame", toC(), 6465, 6563, {{6465, {"btn2"}}, {6562, {"btn1"}}}, 6564, false},
    {"C_OneButton", toC(), 6465, 6563, {{6500, {"btn1"}}}, 7251, false},
    {"C_None", toC(), 6465, 6563, {}, 7251, false},
};

void PrintTo(const QuickTimeCase& c, std::ostream* os) { *os << c.name; }

class InfiltrationQuickTime : public ::testing::TestWithParam<std::tuple<QuickTimeCase, const char*>> {};

TEST_P(InfiltrationQuickTime, CountsOnlyInsideItsWindow) {
    const QuickTimeCase& c = std::get<0>(GetParam());
    InfiltrationRig rig(InfiltrationRig::onPlatform(std::get<1>(GetParam())));
    // Must come before enter(), so that the mission's voices start on the silent backend, where
    // their lengths identify them.
    rig.useSilentSounds();
    rig.enter();
    rig.follow(c.before);
    rig.playTo(c.windowFirst - 1);
    EXPECT_EQ(rig.game.find("root.infiltration_holder.btn1"), nullptr) << "no button before the window";
    EXPECT_EQ(rig.game.find("root.infiltration_holder.btn2"), nullptr);
    rig.follow(c.taps);
    if (c.jumpsOnTap) {
        EXPECT_EQ(rig.frame(), c.firstAfterDeadline) << "the deadline frame never runs";
    }
    bool sloStep = false;
    // Every expected frame lies beyond its deadline, so the loop ends once the deadline has been
    // dealt with. A case that jumped on its tap is already past it and skips the loop.
    while (rig.frame() <= c.deadline) {
        rig.advance();
        if (rig.frame() == c.deadline) {
            EXPECT_EQ(rig.game.find("root.infiltration_holder.btn1"), nullptr) << "no button at the deadline";
        }
        // Only voices started on the latest frame are returned, so they must be collected after
        // each single frame.
        for (const std::string& id : rig.voicesStartedNow()) sloStep = sloStep || id == "SloStep2Sound";
    }
    EXPECT_EQ(rig.frame(), c.firstAfterDeadline);
    EXPECT_EQ(rig.movie()->currentFrameInTimeline(), c.firstAfterDeadline);
    EXPECT_EQ(sloStep, c.deadline == 6563) << "SloStep2Sound plays from deadline 6563, whatever the taps";
    EXPECT_TRUE(rig.lockStepFault.empty()) << rig.lockStepFault;
}

INSTANTIATE_TEST_SUITE_P(Windows, InfiltrationQuickTime,
                         ::testing::Combine(::testing::ValuesIn(kQuickTimes),
                                            ::testing::Values("Adobe Windows", "iOS")),
                         [](const auto& tp) {
                             return std::string(std::get<0>(tp.param).name) +
                                    (std::string(std::get<1>(tp.param)) == "iOS" ? "_Touch" : "_Desktop");
                         });

// ---- the six failures, the fail screen and the retry ----

struct FailureCase {
    const char* name;
    Steps steps;          // the taps that lead to the failure
    int failFrame;
    // The frames that stop it, 5894, 7250 and 9594, each end a stretch, and playing on would run
    // into the next one. From the others the holder has room: 5734 plus the 25 frames of the fade
    // is 5759, short of the end at 5766.
    bool holderStops;     // the holder stops at the failure frame
    // The frame of the checkpoint's label, such as 7439 for final_boss. Several failures share
    // one.
    int retryTo;          // where a retry returns both timelines
    const char* checkpoint;
};

const FailureCase kFailures[] = {
    {"JayWalk", concat(strangleGas(), {{4640, {"btn1", "btn2"}}, {4830, {"btn1"}}}), 5734, false, 4408,
     "lab_security_one"},
    {"QuickTimeAHalf", concat(strangleGas(), {{4640, {"btn1"}}}), 5894, true, 4408, "lab_security_one"},
    {"QuickTimeBMissed", toB(), 7250, true, 5895, "top_floor_elevator"},
    {"QuickTimeCHalf", concat(toC(), {{6470, {"btn2"}}}), 7409, false, 5895, "top_floor_elevator"},
    {"SuitcaseLeave",
     concat(toC(), {{6470, {"btn1", "btn2"}}, {6800, {"btn1"}}, {7869, {"btn2"}}, {8080, {"btn1"}}, {8675, {"btn1"}}}),
     8906, false, 7439, "final_boss"},
    {"HangWindow", concat(toC(), {{6470, {"btn1", "btn2"}}, {6800, {"btn1"}}, {7869, {"btn1"}}}), 9594, true, 7439,
     "final_boss"},
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class InfiltrationFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(InfiltrationFailure, FadesToTheFailScreenAndARetryFinishesWithACleanRunsTotals) {
    const FailureCase& c = GetParam();
    InfiltrationRig rig;
    // Set before entering, so the 2 expected later covers entry and retry together: one point is
    // spent in all.
    rig.main().energy = platform::Value(3);
    rig.enter();
    rig.follow(c.steps);
    rig.playTo(c.failFrame);
    EXPECT_FALSE(rig.movie()->isPlaying()) << "the movie stops at once";
    EXPECT_EQ(rig.movie()->currentFrameInTimeline(), c.failFrame);
    EXPECT_TRUE(rig.holder().fadeout_mc->isPlaying());
    EXPECT_EQ(rig.holder().isPlaying(), !c.holderStops);
    EXPECT_EQ(rig.holder().infiltration_checkpoint, c.checkpoint);
    // 24 frames of 20 ms, just short of the 500 ms; the 40 ms below carry it past. The clock is
    // advanced through the game and not the rig because the holder may play on while the movie
    // stands still, which the lock-step watch would report.
    rig.game.advanceMs(480);
    EXPECT_NE(rig.holder().currentLabel(), "fail_infiltration");
    rig.game.advanceMs(40);
    ASSERT_EQ(rig.holder().currentLabel(), "fail_infiltration") << "500 ms after the failure";
    EXPECT_FALSE(rig.holder().isPlaying());
    EXPECT_TRUE(rig.holder().replay_btn->hasEventListener("click"));
    EXPECT_TRUE(rig.holder().goHome_btn->hasEventListener("click"));

    rig.tapButton("replay_btn");
    EXPECT_EQ(rig.main().energy.toNumber(), 2);
    EXPECT_EQ(rig.frame(), c.retryTo);
    EXPECT_EQ(rig.movie()->currentFrameInTimeline(), c.retryTo);
    EXPECT_TRUE(rig.movie()->isPlaying());
    EXPECT_FALSE(rig.holder().fadeout_mc->isPlaying()) << "a fresh, clear fade";
    EXPECT_EQ(rig.holder().fadeout_mc->currentFrame(), 1);

    // The rest of a clean run from the checkpoint; every button it needs is shown again.
    rig.lockStepFault.clear();
    // Steps before the retry frame are skipped since they can't be reached again: from 5895 the
    // first one left is 6300, from 7439 it is 7869. Some buttons were hidden by a tap in the
    // failed attempt, hence the check that each is visible before it is tapped.
    for (const InfiltrationRig::Step& step : fromFirstCheckpoint()) {
        if (step.frame < c.retryTo) continue;
        rig.playTo(step.frame);
        for (const char* button : step.buttons) {
            auto* b = rig.game.find(std::string("root.infiltration_holder.") + button);
            ASSERT_NE(b, nullptr) << button << " at " << step.frame;
            EXPECT_TRUE(b->visible()) << button << " at " << step.frame << " after the retry";
            rig.tapButton(button);
        }
    }
    rig.playUntilGone();
    EXPECT_TRUE(rig.lockStepFault.empty()) << rig.lockStepFault;
    // Every failure case begins with strangleGas, so these are the totals of that route's clean
    // run.
    expectHandedOver(rig, {1, 6, 7, 7});
}

INSTANTIATE_TEST_SUITE_P(Failures, InfiltrationFailure, ::testing::ValuesIn(kFailures),
                         [](const auto& tp) { return std::string(tp.param.name); });

}  // namespace
