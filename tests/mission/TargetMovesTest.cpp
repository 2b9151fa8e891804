/*
 * Drives one placed actor through the moves and kills of MainTimeline in virtual time and checks
 * its position, frame label, facing and record after each phase. placePerson puts the clip on the
 * mission holder and a record under the same name into ObjectTargets; moveTarget and killTarget
 * are given that name, and the tests read the outcome from both the clip and the record. The
 * mission has to be entered first, because the actor is placed on its holder. Delayed steps look
 * at missionLive when they run, so the tear-down tests clear it between creating such a step and
 * running it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "actors/genericTarget.h"
#include "core/MainTimeline.h"
#include "mission/fire/ui_hitPopup_holder.h"
#include "platform/time/TimerFunctions.h"
#include "platform/tween/greensock/TweenMax.h"
#include "support/GameTestPlayer.h"
#include "support/MissionRig.h"

namespace {

using longshot::MainTimeline;
using platform::MovieClip;
using platform::Value;
using testing_support::GameTestPlayer;
using testing_support::enterMission;

// One frame of virtual time.
constexpr double kFrameMs = 20;

MovieClip& missionHolder(GameTestPlayer& p) { return p.main().requireMissionHolder(); }

// A generic person standing idle on the mission holder, with a living record.
longshot::genericTarget& placePerson(GameTestPlayer& p, const std::string& name, double x, double y, double scale,
                                     bool escapeOnReactComplete) {
    auto person = std::dynamic_pointer_cast<longshot::genericTarget>(p.runtime().createSymbol("genericTarget"));
    missionHolder(p).addChild(person);
    person->setName(name);
    person->setX(x);
    person->setY(y);
    // The sign of the scale mirrors the actor, while scaleY takes only its magnitude: -0.5 gives a
    // half-size person who faces left and still stands upright.
    person->setScaleX(scale);
    person->setScaleY(std::fabs(scale));
    // With this set, a completed move marks the record as escaped even inside the scene, so
    // isEscaped also tells a test whether a move ran to its end.
    person->escapeOnReactComplete = escapeOnReactComplete;
    person->walkID = "walkDefault";
    person->deathID = "default";
    person->reactID = "reactDefault";
    person->gotoAndStop("idle");
    p.main().ObjectTargets.set(name, Value::object({{"name", name},
                                                    {"isDead", false},
                                                    {"isDead2", false},
                                                    {"isReacting", false},
                                                    {"isEscaped", false}}));
    // The local pointer ends here, but the reference stays valid because the mission holder keeps
    // the clip as its child.
    return *person;
}

// Tests also set flags through the result, so it has to refer to the stored record and not to a
// copy.
Value record(GameTestPlayer& p, const std::string& name) { return p.main().ObjectTargets.get(name); }

// Lists the popups in child order; the kill test relies on this when it takes the last entry as
// the newest.
std::vector<std::string> popupTitles(MainTimeline& m) {
    std::vector<std::string> titles;
    for (const auto& child : m.children())
        if (auto* popup = dynamic_cast<longshot::ui_hitPopup_holder*>(child.get()))
            titles.push_back(popup->title_txt->text() + " " + popup->score_txt->text());
    return titles;
}

}  // namespace

// A move lasts the horizontal distance divided by the size of the scale and by the gait's speed,
// 150 units a second for a walk and 650 for a run. The first case covers 300 pixels at scale 0.5,
// which is 600 own units in 4 s; the run covers 200 / 0.5 = 400 units.
TEST(TargetMoves, GaitSpeedsAreInTheActorsOwnUnitsAndEndOnTheIdle) {
    struct Case {
        const char* name;
        double x, scale;
        int goalX;
        const char* gait;
        double seconds;
        double facing;  // sign of scaleX while moving
    };
    const std::vector<Case> cases = {
        {"walk right at half scale", 100, 0.5, 400, "walk", 4.0, 1},
        {"run left, mirrored", 100, -0.5, -100, "run", 400.0 / 650.0, -1},
        {"walk left at full scale", 0, 1, -300, "walk", 2.0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameTestPlayer p;
        enterMission(p);
        MainTimeline& m = p.main();
        auto& person = placePerson(p, "T8", c.x, 50, c.scale, false);
        // Only the IDs are set here; the hat and face frames checked at the end have to come from
        // the move's own switch back to idle.
        person.hatID = "tophat";
        person.faceID = "hans";

        m.moveTarget("T8", c.goalX, 90, c.gait, "smoking");
        EXPECT_EQ(person.currentLabel().value_or(""), c.gait);
        EXPECT_DOUBLE_EQ(person.scaleX(), c.facing * std::fabs(c.scale));

        p.advanceMs(c.seconds * 500);
        const double half = (c.x + c.goalX) / 2;
        // The position may be off by the travel of one frame: 300 * 20 / 4000 = 1.5 pixels in the
        // first case.
        EXPECT_NEAR(person.x(), half, std::fabs(c.goalX - c.x) * kFrameMs / (c.seconds * 1000) + 1e-9);
        EXPECT_NEAR(person.y(), 70, 40 * kFrameMs / (c.seconds * 1000) + 1e-9) << "x and y arrive together";
        EXPECT_EQ(person.currentLabel().value_or(""), c.gait);

        // The second half gets two extra frames, since the end is only noticed on a frame and the
        // run's duration is no multiple of 20 ms.
        p.advanceMs(c.seconds * 500 + 2 * kFrameMs);
        EXPECT_DOUBLE_EQ(person.x(), c.goalX);
        EXPECT_DOUBLE_EQ(person.y(), 90);
        EXPECT_EQ(person.currentLabel().value_or(""), "idle");
        EXPECT_EQ(person.s->currentFrameLabel().value_or(""), "smoking");
        auto& body = person.s->child<MovieClip>("s2");
        EXPECT_EQ(body.child<MovieClip>("hat").currentFrameLabel().value_or(""), "tophat") << "the looks are re-applied";
        EXPECT_EQ(body.child<MovieClip>("face").currentFrameLabel().value_or(""), "hans");
        EXPECT_FALSE(record(p, "T8").get("isEscaped").toBoolean());
    }
}

// An end at 700 or -700 counts as having left the scene and 699 does not, unless the actor was
// placed to escape.
TEST(TargetMoves, EscapeAtTheEndOfAMove) {
    struct Case {
        const char* name;
        int goalX;
        bool escapeOnReactComplete;
        bool escaped;
    };
    const std::vector<Case> cases = {
        {"off the right edge", 700, false, true},
        {"one short of the edge", 699, false, false},
        {"one short, placed to escape", 699, true, true},
        {"off the left edge", -700, false, true},
        {"inside, placed to escape", 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameTestPlayer p;
        enterMission(p);
        placePerson(p, "T8", 300, 50, 1, c.escapeOnReactComplete);
        p.main().moveTarget("T8", c.goalX, 50, "walk", "idle1");
        // No case has arrived after 1 s, as the shortest walk is 300 pixels in 2 s. The longest,
        // 1000 pixels to the left edge, takes about 6.7 s and fits into the 7 s waited in total.
        p.advanceMs(1000);
        EXPECT_FALSE(record(p, "T8").get("isEscaped").toBoolean()) << "not before the move ends";
        p.advanceMs(6000);
        EXPECT_EQ(record(p, "T8").get("isEscaped").toBoolean(), c.escaped);
    }
}

TEST(TargetMoves, DeadOrReactingActorsTakeNoMoves) {
    for (const char* flag : {"isDead", "isReacting"}) {
        SCOPED_TRACE(flag);
        GameTestPlayer p;
        enterMission(p);
        // Placed to escape, so a move that ran in spite of the flag would also show in the record:
        // it would take 4 s, less than the 5 s waited.
        auto& person = placePerson(p, "T8", 100, 50, 0.5, true);
        record(p, "T8").set(flag, true);
        p.main().moveTarget("T8", 400, 50, "walk", "idle1");
        EXPECT_EQ(person.currentLabel().value_or(""), "idle") << "not even the frame changes";
        EXPECT_DOUBLE_EQ(person.scaleX(), 0.5);
        p.advanceMs(5000);
        EXPECT_DOUBLE_EQ(person.x(), 100);
        EXPECT_FALSE(record(p, "T8").get("isEscaped").toBoolean());
    }
}

// A zero distance gives a zero duration, so the new y, the end frame and the escape are checked
// without advancing time. A goal equal to the current x counts as not lying to the right.
TEST(TargetMoves, NoHorizontalDistanceEndsTheMoveAtOnce) {
    GameTestPlayer p;
    enterMission(p);
    auto& person = placePerson(p, "T8", 200, 50, 0.5, true);
    p.main().moveTarget("T8", 200, 120, "walk", "talking");
    EXPECT_DOUBLE_EQ(person.y(), 120);
    EXPECT_LT(person.scaleX(), 0) << "faces left";
    EXPECT_EQ(person.currentLabel().value_or(""), "idle");
    EXPECT_EQ(person.s->currentFrameLabel().value_or(""), "talking");
    EXPECT_TRUE(record(p, "T8").get("isEscaped").toBoolean());
}

TEST(TargetMoves, DelayedMoveStartsOnItsTimeOutAndNotAfterTheTearDown) {
    for (bool live : {true, false}) {
        SCOPED_TRACE(live ? "live" : "torn down");
        GameTestPlayer p;
        enterMission(p);
        MainTimeline& m = p.main();
        auto& person = placePerson(p, "T8", 100, 50, 1, false);
        m.myTimeout1 = platform::setTimeout(m.moveTarget_timeout("T8", 400, 50, "walk", "idle1"), 500);
        p.advanceMs(400);
        EXPECT_EQ(person.currentLabel().value_or(""), "idle");
        // Only the flag changes and the timer stays armed, so the callback still fires at 500 ms
        // and has to turn the move down itself.
        m.missionLive = live;
        p.advanceMs(200);
        EXPECT_EQ(person.currentLabel().value_or(""), live ? "walk" : "idle");
    }
}

TEST(TargetMoves, KillsPlayTheDeathOfTheCurrentStateAndCountMovingKills) {
    struct Case {
        const char* name;
        const char* gait;  // "" = standing idle
        int goalX;
        const char* death;
        int running, moving;
        const char* popup;
        double slide;  // x change after the 10 ms stop, over the next second
    };
    const std::vector<Case> cases = {
        {"running left", "run", -600, "rundeath", 1, 0, "RUNNING KILL +1000", -50},
        {"running right", "run", 600, "rundeath", 1, 0, "RUNNING KILL +1000", 50},
        {"walking", "walk", 600, "walkdeath", 0, 1, "MOVING KILL +500", 0},
        {"idle", "", 0, "idledeath", 0, 0, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameTestPlayer p;
        enterMission(p);
        MainTimeline& m = p.main();
        auto& person = placePerson(p, "T8", 0, 50, 1, true);
        if (*c.gait) {
            m.moveTarget("T8", c.goalX, 50, c.gait, "idle1");
            // The run to 600 lasts about 0.92 s and the walk 4 s, so the kill hits an actor that
            // is still moving.
            p.advanceMs(200);
        }
        const auto popupsBefore = popupTitles(m).size();

        m.killTarget("T8");
        EXPECT_TRUE(record(p, "T8").get("isDead").toBoolean());
        EXPECT_EQ(person.currentLabel().value_or(""), c.death);
        EXPECT_EQ(m.runningKillBonus, c.running);
        EXPECT_EQ(m.movingKillBonus, c.moving);
        const auto titles = popupTitles(m);
        if (*c.popup) {
            // Stops the test here if no popup was added, since back() on an empty list is
            // undefined.
            ASSERT_EQ(titles.size(), popupsBefore + 1);
            EXPECT_EQ(titles.back(), c.popup);
        } else {
            EXPECT_EQ(titles.size(), popupsBefore);
        }

        p.advanceFrames(1);  // the stop 10 ms after the kill
        // Read after the stop, so that the travel between the kill and the stop is not counted as
        // part of the slide.
        const double stoppedAt = person.x();
        p.advanceMs(1100);
        EXPECT_NEAR(person.x() - stoppedAt, c.slide, 1e-9);
        EXPECT_FALSE(record(p, "T8").get("isEscaped").toBoolean()) << "the stopped move never completes";
    }
}

// With no movement to take a direction from, the slide goes 50 to the right, from 120 to 170.
TEST(TargetMoves, ARunningKillWithoutMovementSlidesRight) {
    GameTestPlayer p;
    enterMission(p);
    auto& person = placePerson(p, "T8", 120, 50, 1, false);
    person.gotoAndStop("run");
    p.main().killTarget("T8", &person);
    p.advanceMs(1200);
    EXPECT_DOUBLE_EQ(person.x(), 170);
}

TEST(TargetMoves, KillTweenAfterTheTearDownLeavesTheBodyAlone) {
    GameTestPlayer p;
    enterMission(p);
    MainTimeline& m = p.main();
    auto& person = placePerson(p, "T8", 0, 50, 1, false);
    m.moveTarget("T8", 600, 50, "run", "idle1");
    p.advanceMs(100);
    // killTween hands back the stop and the slide as a callable; the test runs it by hand after
    // clearing missionLive, while the run is still under way.
    const auto stopAndSlide = m.killTween(&person, person.x());
    person.gotoAndStop("rundeath");
    m.missionLive = false;
    const auto before = m.targetTween;
    stopAndSlide();
    EXPECT_EQ(m.targetTween, before) << "no slide is started";
    EXPECT_TRUE(platform::TweenMax::isTweening(&person)) << "the late stop kills nothing";
}
