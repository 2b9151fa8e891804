// The story scenes played from their mission start with real shots (no wind,
// no drop): each ends in the results with its scene's verdict and counters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MainTimeline.h"
#include "support/GameTestPlayer.h"

namespace {

using longshot::MainTimeline;
using testing_support::GameTestPlayer;

struct StoryOutcome {
    std::string label;
    double shootAtMs;   // after the start; the shot, if any, comes then
    std::string actor;  // empty: no shot at all
    std::string zone;   // "head" (the kill zone), "body", "accident"; "miss": fire at the sky
    std::string result;
    int targetsKilled;
    int witnessesKilled;
    int accidentsCaused;  // the targets dead by an accident count as killed too
};

bool storyPlayToResults(GameTestPlayer& p, double maxMs) {
    for (double t = 0; t < maxMs && p.main().currentScene().name != "Results"; t += 100) p.advanceMs(100);
    return p.main().currentScene().name == "Results";
}

TEST(StoryOutcomes, EachSceneEndsByItsRuleWithItsCounters) {
    const std::vector<StoryOutcome> cases = {
        {"artstudio_mission", 4000, "T1", "head", "success", 1, 0, 0},
        {"artstudio_mission", 4000, "T1", "miss", "fail", 0, 0, 0},
        {"jetpack_mission", 4000, "T1", "accident", "success", 1, 0, 1},
        {"jetpack_mission", 4000, "T1", "body", "fail", 1, 0, 0},
        {"office_mission", 4000, "T1", "head", "success", 1, 0, 0},
        {"battingCage_mission", 4000, "T1", "accident", "success", 1, 0, 1},
        {"battingCage_mission", 4000, "T1", "head", "fail", 1, 0, 0},
        {"eatingContest_mission", 4000, "T2", "head", "success", 1, 0, 0},
        {"garbageTruck_mission", 0, "", "", "fail", 0, 0, 0},
        {"bbq_mission", 4000, "T1", "accident", "success", 2, 0, 1},
        {"bbq_mission", 4000, "T2", "head", "fail", 1, 0, 0},
        {"movieset_mission", 4000, "T2", "head", "success", 1, 0, 0},
        {"metalConcert_mission", 4000, "T1", "accident", "success", 3, 0, 1},
        {"metalConcert_mission", 4000, "T3", "head", "fail", 1, 0, 0},
        {"restaurant_mission", 4000, "T3", "head", "success", 1, 0, 0},
        {"wreckingBall_mission", 4000, "T1", "accident", "success", 1, 0, 1},
        {"wreckingBall_mission", 4000, "T1", "body", "fail", 1, 0, 0},
        {"billboard_mission", 4000, "T1", "head", "success", 1, 0, 0},
        {"swimjump_mission", 4000, "T4", "head", "success", 1, 0, 0},
        {"motorGarage_mission", 4000, "T2", "head", "fail", 0, 1, 0},
        {"helipad_mission", 0, "", "", "fail", 0, 0, 0},
        {"office2_mission", 4000, "T2", "head", "success", 1, 0, 0},
        {"trainstation_mission", 4000, "T4", "head", "success", 1, 0, 0},
        {"graffiti_mission", 4000, "T1", "miss", "fail", 0, 0, 0},
        {"airfield_mission", 0, "", "", "fail", 1, 0, 0},  // the escort shot T9 before the guards won,
        {"taichi_mission", 4000, "T1", "head", "success", 1, 0, 0},
        {"dj_mission", 4000, "T1", "head", "success", 1, 0, 0},
        {"circularSaw_mission", 4000, "T1", "head", "success", 1, 0, 0},
        {"golfCourse_mission", 4000, "T1", "head", "success", 1, 0, 0},
    };
    for (const StoryOutcome& c : cases) {
        SCOPED_TRACE(c.label + " " + c.actor + " " + c.zone);
        GameTestPlayer p;
        p.runToHub();
        p.startMission({.label = c.label, .distance = 0, .wind = 0});
        MainTimeline& m = p.main();
        if (!c.actor.empty()) {
            p.advanceMs(c.shootAtMs);
            ASSERT_TRUE(m.missionLive);
            if (c.zone == "miss") {
                // Far above every head: nothing there to hit.
                p.aim(c.actor, "head");
                m.requireMissionHolder().setY(m.requireMissionHolder().y() + 400);
            } else {
                p.aim(c.actor, c.zone);
            }
            p.tap("root.fire_btn");
        }
        ASSERT_TRUE(storyPlayToResults(p, 90000));
        EXPECT_EQ(m.missionResult.value_or("unset"), c.result);
        EXPECT_EQ(m.targetsKilled, c.targetsKilled);
        EXPECT_EQ(m.witnessesKilled, c.witnessesKilled);
        EXPECT_EQ(m.accidentsCaused, c.accidentsCaused);
        EXPECT_EQ(m.shotsFired, c.actor.empty() ? 0 : 1);
        EXPECT_EQ(m.shotsHit, (c.actor.empty() || c.zone == "miss") ? 0 : 1);
    }
}

}  // namespace
