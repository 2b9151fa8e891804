// The silo gunfight's fire-button timer, its rule order, and the shooting
// range's two empty frames.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/MainTimeline.h"
#include "platform/events/MouseEvent.h"
#include "scenes/mission_holder_209.h"
#include "support/GameTestPlayer.h"
#include "support/MissionRig.h"

namespace {

using longshot::MainTimeline;
using platform::Value;
using testing_support::GameTestPlayer;

// Dispatches the event straight at the button, with no frame played, so callers can read what the
// listener did to myTimeout1 on the next line.
void clickFireButton(MainTimeline& m) {
    platform::MouseEvent click(platform::MouseEvent::CLICK);
    m.fire_btn->dispatchEvent(click);
}

// A name without a record counts as alive. A false result therefore doesn't prove that the actor
// exists in the current mission.
bool dead(MainTimeline& m, const char* name) {
    const Value record = m.ObjectTargets.get(name);
    return record.isObject() && record.get("isDead").toBoolean();
}

TEST(SiloScene, TheFirstClickArmsTheLeadersTimerOnce) {
    struct Case {
        const char* what;
        int clicks;
        bool leaderDeadFirst;
        bool allyDeadAfter10s;
    };
    // With the leader dead first, the click still arms a pending timer, but T7 survives it. His
    // death cancels the timer's effect, not the arming.
    for (const Case& c : std::vector<Case>{{"click, leader alive", 1, false, true},
                                           {"leader dead first", 1, true, false},
                                           {"no click", 0, false, false},
                                           {"two clicks", 2, false, true}}) {
        SCOPED_TRACE(c.what);
        GameTestPlayer p;
        testing_support::enterMission(p, GameTestPlayer::MissionStart{.label = "indostrySilo_mission"});
        MainTimeline& m = p.main();
        EXPECT_EQ(m.health, 10);
        EXPECT_EQ(m.guardAccuracy, 100);
        if (c.leaderDeadFirst) m.ObjectTargets.get("T1").set("isDead", true);
        // Keeps the id from the first click. With two clicks, the second must leave myTimeout1 at
        // that same id, since a new timer would replace it.
        unsigned timer = 0;
        for (int i = 0; i < c.clicks; ++i) {
            clickFireButton(m);
            if (i == 0) timer = m.myTimeout1;
            EXPECT_EQ(m.myTimeout1, timer) << "a later click arms nothing";
        }
        if (c.clicks) {
            EXPECT_TRUE(p.runtime().scheduler().isPending(timer));
        }
        // No time passes between the clicks and here, so the two steps bracket the delay: T7 must
        // live at 9.9 s and, where expected, be dead at 10.1 s.
        p.advanceMs(9900);
        EXPECT_FALSE(dead(m, "T7"));
        p.advanceMs(200);
        EXPECT_EQ(dead(m, "T7"), c.allyDeadAfter10s);
    }
}

TEST(SiloScene, AClickInALaterMissionArmsNothing) {
    GameTestPlayer p;
    testing_support::enterMission(p, GameTestPlayer::MissionStart{.label = "indostrySilo_mission"});
    MainTimeline& m = p.main();
    m.missionTerminator();
    // The way to the results takes a varying number of frames, so it is polled. The limit of 300
    // turns a hang into a failed assertion.
    for (int i = 0; i < 300 && m.currentScene().name != "Results"; ++i) p.advanceFrames(1);
    ASSERT_EQ(m.currentScene().name, "Results");
    p.startMission({.label = "bar_mission"});
    p.advanceFrames(2);
    ASSERT_TRUE(m.missionLive);
    // Clears any id left in the field, so a nonzero value after the click can only come from a
    // newly armed timer.
    m.myTimeout1 = 0;
    clickFireButton(m);
    EXPECT_EQ(m.myTimeout1, 0u) << "the silo's listener went with its mission";
    p.advanceMs(11000);
    EXPECT_FALSE(dead(m, "T1"));
}

TEST(SiloScene, TheRuleTestsHealthThenTheRunnerThenTheAlliesThenTheGang) {
    GameTestPlayer p;
    testing_support::enterMission(p, GameTestPlayer::MissionStart{.label = "indostrySilo_mission"});
    MainTimeline& m = p.main();
    auto* holder = &p.get<longshot::mission_holder_209>("root.scene_holder.mission_holder");
    struct Case {
        int health;
        std::vector<const char*> dead;
        std::vector<const char*> escaped;
        std::optional<std::string> result;
    };
    // The first three losses each outweigh dead gang members: no health, T5 escaped, or T8 killed.
    // With T5 merely alive the mission stays undecided, and T2's death changes nothing.
    for (const Case& c : std::vector<Case>{
             {10, {"T1", "T3", "T4", "T5"}, {}, "success"},
             {0, {"T1", "T3", "T4", "T5"}, {}, "fail"},
             {10, {"T1", "T3", "T4"}, {"T5"}, "fail"},
             {10, {"T1", "T3", "T4", "T5", "T8"}, {}, "fail"},
             {10, {"T1", "T3", "T4"}, {}, std::nullopt},
             {10, {"T1", "T3", "T4", "T5", "T2"}, {}, "success"},
         }) {
        // All cases share one mission, so result and flags are cleared each time. Otherwise the
        // undecided fifth case would still show the fourth's "fail".
        m.missionResult.reset();
        m.health = c.health;
        for (const char* name : {"T1", "T2", "T3", "T4", "T5", "T6", "T7", "T8"}) {
            m.ObjectTargets.get(name).set("isDead", false);
            m.ObjectTargets.get(name).set("isEscaped", false);
        }
        for (const char* name : c.dead) m.ObjectTargets.get(name).set("isDead", true);
        for (const char* name : c.escaped) m.ObjectTargets.get(name).set("isEscaped", true);
        // Called directly without advancing the clock, so the result comes from this one check.
        holder->checkWinningCondition();
        EXPECT_EQ(m.missionResult, c.result);
    }
}

TEST(ShootingRange, ItsTwoFramesStageNothing) {
    for (int frame : {80, 87}) {
        SCOPED_TRACE(frame);
        GameTestPlayer p;
        p.runToHub();
        p.startMission({.label = "no_such_mission"});  // no scene: the holder waits on frame 1
        p.advanceFrames(2);
        auto& holder = p.get<longshot::mission_holder_209>("root.scene_holder.mission_holder");
        MainTimeline& m = p.main();
        const int children = holder.numChildren();
        const bool live = m.missionLive;
        // Emptied before the jump, so any entry found afterwards was added by the frame under
        // test.
        m.targetArray = Value::array();
        holder.gotoAndStop(frame);
        p.advanceFrames(1);
        EXPECT_EQ(holder.currentFrame(), frame);
        // Leaving frame 1 may remove children, so a lower count is accepted and only an increase
        // fails.
        EXPECT_LE(holder.numChildren(), children) << "no actor placed";
        EXPECT_EQ(m.targetArray.toString(), "");
        EXPECT_EQ(m.missionLive, live) << "no ignition";
        EXPECT_EQ(holder.scene(), nullptr);
    }
}

}  // namespace
