// The story scenes played from their mission start with real shots (no wind,
// no drop): each ends in the results with its scene's verdict and counters.
#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "core/MainTimeline.h"
#include "platform/display/MovieClip.h"
#include "support/GameTestPlayer.h"

namespace {

using longshot::MainTimeline;
using testing_support::GameTestPlayer;

struct StoryShot {
    double atMs;        // after the start
    std::string actor;  // the actor aimed at
    std::string zone;   // "head" (the kill zone), "body", "accident"; "miss": far above the actor
};

struct StoryOutcome {
    std::string label;
    std::vector<StoryShot> shots;  // none: the scene ends by itself
    std::string result;
    int targetsKilled;
    int witnessesKilled;
    int accidentsCaused;  // the targets dead by an accident count as killed too
    int movingKills = 0;  // movingKillBonus: a walker shot
    int runningKills = 0;  // runningKillBonus: a runner shot
};

bool storyPlayToResults(GameTestPlayer& p, double maxMs) {
    for (double t = 0; t < maxMs && p.main().currentScene().name != "Results"; t += 100) p.advanceMs(100);
    return p.main().currentScene().name == "Results";
}

std::string describe(const StoryOutcome& c) {
    std::string out = c.label;
    for (const StoryShot& shot : c.shots) out += " " + shot.actor + ":" + shot.zone + "@" + std::to_string(int(shot.atMs));
    return out;
}

const std::vector<StoryOutcome>& storyOutcomes() {
    static const std::vector<StoryOutcome> cases = {
        {"artstudio_mission", {{4000, "T1", "head"}}, "success", 1, 0, 0},
        {"artstudio_mission", {{4000, "T1", "miss"}}, "fail", 0, 0, 0},
        {"jetpack_mission", {{4000, "T1", "accident"}}, "success", 1, 0, 1},
        {"jetpack_mission", {{4000, "T1", "body"}}, "fail", 1, 0, 0},
        {"jetpack_mission", {{4000, "T1", "miss"}}, "fail", 0, 0, 0},
        {"office_mission", {{4000, "T1", "head"}}, "success", 1, 0, 0},
        {"battingCage_mission", {{4000, "T1", "accident"}}, "success", 1, 0, 1},
        {"battingCage_mission", {{4000, "T1", "head"}}, "fail", 1, 0, 0},
        {"battingCage_mission", {{4000, "T1", "miss"}}, "fail", 0, 0, 0},
        {"eatingContest_mission", {{4000, "T2", "head"}}, "success", 1, 0, 0},
        {"eatingContest_mission", {{4000, "T1", "head"}}, "fail", 0, 1, 0},
        // The kill label follows his round: on the step at 6 s, at the grinder at 12 s.
        {"garbageTruck_mission", {{12000, "T1", "body"}}, "success", 1, 0, 1},
        {"garbageTruck_mission", {{6000, "T1", "body"}}, "fail", 1, 0, 0},
        {"garbageTruck_mission", {{12000, "T1", "miss"}}, "fail", 0, 0, 0},
        {"garbageTruck_mission", {}, "fail", 0, 0, 0},
        {"bbq_mission", {{4000, "T1", "accident"}}, "success", 2, 0, 1},
        {"bbq_mission", {{4000, "T2", "head"}}, "fail", 1, 0, 0},
        {"bbq_mission", {{4000, "T1", "miss"}}, "fail", 0, 0, 0},
        {"movieset_mission", {{4000, "T2", "head"}}, "success", 1, 0, 0},
        {"movieset_mission", {{4000, "T1", "head"}}, "fail", 0, 1, 0},
        {"metalConcert_mission", {{4000, "T1", "accident"}}, "success", 3, 0, 1},
        {"metalConcert_mission", {{4000, "T3", "head"}}, "fail", 1, 0, 0},
        {"metalConcert_mission", {{4000, "T1", "miss"}}, "fail", 0, 0, 0},
        // Shot while he paces.
        {"café_mission", {{4000, "T2", "head"}}, "success", 1, 0, 0, 1},
        {"café_mission", {{4000, "T2", "miss"}}, "fail", 0, 0, 0},
        {"restaurant_mission", {{4000, "T3", "head"}}, "success", 1, 0, 0},
        {"restaurant_mission", {{4000, "T3", "miss"}}, "fail", 0, 0, 0},
        {"wreckingBall_mission", {{4000, "T1", "accident"}}, "success", 1, 0, 1},
        {"wreckingBall_mission", {{4000, "T1", "body"}}, "fail", 1, 0, 0},
        {"wreckingBall_mission", {{4000, "T1", "miss"}}, "fail", 0, 0, 0},
        {"billboard_mission", {{4000, "T1", "head"}}, "success", 1, 0, 0},
        {"billboard_mission", {{4000, "T1", "miss"}}, "fail", 0, 0, 0},
        {"swimjump_mission", {{4000, "T4", "head"}}, "success", 1, 0, 0},
        {"swimjump_mission", {{4000, "T4", "miss"}}, "fail", 0, 0, 0},
        {"motorGarage_mission", {{4000, "T1", "head"}}, "success", 1, 0, 0, 1},
        {"motorGarage_mission", {{4000, "T2", "head"}}, "fail", 0, 1, 0},
        {"helipad_mission", {{4000, "T1", "head"}}, "success", 1, 0, 0},
        {"helipad_mission", {}, "fail", 0, 0, 0},
        {"office2_mission", {{4000, "T2", "head"}}, "success", 1, 0, 0},
        {"office2_mission", {{4000, "T2", "miss"}}, "fail", 0, 0, 0},
        {"trainstation_mission", {{4000, "T4", "head"}}, "success", 1, 0, 0},
        {"trainstation_mission", {{4000, "T4", "miss"}}, "fail", 0, 0, 0},
        // Three cans down, one shot each; the pair turns back to its game each time.
        {"tivoli_mission", {{3000, "T3", "body"}, {7000, "T4", "body"}, {11000, "T5", "body"}}, "success", 3, 0, 0},
        // His empty role counts him neither as target nor witness.
        {"tivoli_mission", {{3000, "T2", "head"}}, "fail", 0, 0, 0},
        // (Its success needs both sprayers, but the first shot sends the other
        // one running out of reach before the reload: the rule table covers it.)
        {"graffiti_mission", {{3000, "T2", "head"}}, "fail", 1, 0, 0, 1},
        {"graffiti_mission", {{4000, "T1", "miss"}}, "fail", 0, 0, 0},
        // The three guards on the left before the gunfight; the escort then
        // shoots the fourth, and the poll at 25 s finds them all dead.
        {"airfield_mission", {{3000, "T1", "head"}, {6000, "T2", "head"}, {9000, "T3", "head"}}, "success", 4, 0, 0},
        {"airfield_mission", {}, "fail", 1, 0, 0},  // the escort shot T9 before the guards won
        {"taichi_mission", {{4000, "T1", "head"}}, "success", 1, 0, 0},
        {"taichi_mission", {{4000, "T1", "miss"}}, "fail", 0, 0, 0},
        {"dj_mission", {{4000, "T1", "head"}}, "success", 1, 0, 0},
        {"dj_mission", {{4000, "T1", "miss"}}, "fail", 0, 0, 0},
        {"circularSaw_mission", {{4000, "T1", "head"}}, "success", 1, 0, 0},
        {"circularSaw_mission", {{4000, "T2", "head"}}, "fail", 0, 1, 0},
        {"golfCourse_mission", {{4000, "T1", "head"}}, "success", 1, 0, 0},
        {"golfCourse_mission", {{4000, "T1", "miss"}}, "fail", 0, 0, 0},
    };
    return cases;
}

// Reloads first when the magazine is empty (the reload takes about 2 s).
void fire(GameTestPlayer& p, const StoryShot& shot) {
    MainTimeline& m = p.main();
    if (m.currentAmmo <= 0) {
        p.tap("root.reload_btn");
        p.advanceMs(2500);
    }
    if (shot.zone == "miss") {
        // Far above every head: nothing there to hit.
        p.aim(shot.actor, "head");
        m.requireMissionHolder().setY(m.requireMissionHolder().y() + 400);
    } else {
        p.aim(shot.actor, shot.zone);
    }
    p.tap("root.fire_btn");
}

TEST(StoryOutcomes, EachSceneEndsByItsRuleWithItsCounters) {
    for (const StoryOutcome& c : storyOutcomes()) {
        SCOPED_TRACE(describe(c));
        GameTestPlayer p;
        p.runToHub();
        p.startMission({.label = c.label, .distance = 0, .wind = 0});
        MainTimeline& m = p.main();
        const double start = p.nowMs();
        for (const StoryShot& shot : c.shots) {
            p.advanceMs(std::max(0.0, start + shot.atMs - p.nowMs() - (m.currentAmmo <= 0 ? 2500 : 0)));
            ASSERT_TRUE(m.missionLive);
            try {
                fire(p, shot);
            } catch (const std::exception& e) {
                FAIL() << e.what();
            }
        }
        ASSERT_TRUE(storyPlayToResults(p, 90000));
        EXPECT_EQ(m.missionResult.value_or("unset"), c.result);
        EXPECT_EQ(m.targetsKilled, c.targetsKilled);
        EXPECT_EQ(m.witnessesKilled, c.witnessesKilled);
        EXPECT_EQ(m.accidentsCaused, c.accidentsCaused);
        EXPECT_EQ(m.movingKillBonus, c.movingKills);
        EXPECT_EQ(m.runningKillBonus, c.runningKills);
        int hits = 0;
        for (const StoryShot& shot : c.shots) hits += shot.zone == "miss" ? 0 : 1;
        EXPECT_EQ(m.shotsFired, int(c.shots.size()));
        EXPECT_EQ(m.shotsHit, hits);
    }
}

// The office worker only looks up: a miss never ends the mission.
TEST(StoryOutcomes, AMissInTheOfficeNeverEndsTheMission) {
    GameTestPlayer p;
    p.runToHub();
    p.startMission({.label = "office_mission", .distance = 0, .wind = 0});
    p.advanceMs(4000);
    fire(p, {0, "T1", "miss"});
    p.advanceMs(60000);
    EXPECT_TRUE(p.main().missionLive);
    EXPECT_FALSE(p.main().missionResult.has_value());
    EXPECT_EQ(p.main().requireMissionHolder().child<platform::MovieClip>("T1").currentFrameLabel(), "idle");
}

}  // namespace
