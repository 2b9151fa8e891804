// The garbage-truck scene's drives end with their mission: a round ended by a
// kill while the truck drives, its drive-off started twice, then straight into
// another mission that has its own "T1".
#include <gtest/gtest.h>

#include "core/MainTimeline.h"
#include "scenes/GarbageTruckDrives.h"
#include "support/GameTestPlayer.h"

namespace {

using longshot::MainTimeline;
using testing_support::GameTestPlayer;

bool garbagePlayToResults(GameTestPlayer& p, double maxMs) {
    for (double t = 0; t < maxMs && p.main().currentScene().name != "Results"; t += 100) p.advanceMs(100);
    return p.main().currentScene().name == "Results";
}

TEST(GarbageTruckScene, NothingFromAnEndedRoundReachesTheNextMission) {
    GameTestPlayer p;
    p.runToHub();
    p.startMission({.label = "garbageTruck_mission", .distance = 0, .wind = 0});
    MainTimeline& m = p.main();
    p.advanceMs(2000);
    ASSERT_TRUE(m.missionLive);
    // The truck is still driving in; the drive-off is asked for twice.
    longshot::GarbageTruckDrives::truckDriveFinish();
    p.advanceMs(500);
    longshot::GarbageTruckDrives::truckDriveFinish();
    // Shot dead on the step, as the hit test does it.
    m.ObjectTargets.get("T1").set("isDead", true);
    m.requireMissionHolder().child<platform::MovieClip>("T1").gotoAndStop(m.deathLabel);
    m.startResultCheck();
    ASSERT_TRUE(garbagePlayToResults(p, 30000));
    EXPECT_EQ(m.missionResult, "fail") << "a plain kill (the dead man rides off, and his death is tested first)";

    // At once into the bar, whose drinker is "T1" too.
    p.startMission({.label = "bar_mission", .distance = 0, .wind = 0});
    p.advanceMs(15000);
    ASSERT_TRUE(m.missionLive);
    EXPECT_FALSE(m.ObjectTargets.get("T1").get("isEscaped").toBoolean()) << "no late escape from the old drives";
    EXPECT_FALSE(m.missionResult.has_value()) << "no poll started by the old round";
    EXPECT_EQ(m.deathLabel, "death");
    longshot::GarbageTruckDrives::truckDriveFinish();  // no garbage-truck scene: nothing happens
    p.advanceMs(6000);
    EXPECT_FALSE(m.ObjectTargets.get("T1").get("isEscaped").toBoolean());
}

}  // namespace
