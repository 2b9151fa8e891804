/*
 * Fills the timeline's progress counters and a hand-made mission, calls setupMissionData and reads
 * back the copied texts, terms, rewards and tracking number.
 */
#include <gtest/gtest.h>

#include <memory>

#include "classes/Mission.h"
#include "core/MainTimeline.h"
#include "support/GameTestPlayer.h"

using testing_support::GameTestPlayer;

TEST(MissionData, CopiesTheMissionAndCutsReplayRewards) {
    struct Case {
        int viewID, selectedProgress, totalMissions;
        int coins, xp;
        bool completedBefore;
        const char* gaNumber;
    };
    const Case cases[] = {
        {0, 0, 23, 200, 50, false, "000_"},   // a new mission
        {3, 5, 23, 40, 10, true, "003_"},     // an earlier one: a fifth of the rewards
        {12, 23, 23, 40, 10, true, "012_"},   // every mission done
        {22, 22, 23, 200, 50, false, "022_"},
    };
    GameTestPlayer player;
    player.runToHub();
    auto& main = player.main();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gaNumber);
        // One player serves every case, and the second and third leave this flag true. Without the
        // reset, the fourth case, which expects false, would start from their result.
        main.missionCompletedBefore = false;
        main.viewID = c.viewID;
        main.selectedProgress = c.selectedProgress;
        main.totalMissions = c.totalMissions;
        // The numbers read back below as energy 5, distance 120 and wind -3, then XP 50 before
        // coins 200. A replay pays a fifth: 40 coins and 10 XP.
        main.missionObject = std::make_shared<longshot::Mission>("Last call", "At the bar.", "bar_mission", 5, 120,
                                                                 -3, 50, 200, true);
        main.setupMissionData();
        EXPECT_EQ(main.missionLabel, "bar_mission");
        EXPECT_EQ(main.missionTitle, "Last call");
        EXPECT_EQ(main.missionDescription, "At the bar.");
        EXPECT_EQ(main.missionDistance, 120);
        EXPECT_EQ(main.missionWind, -3);
        EXPECT_EQ(main.missionEnergy, 5);
        EXPECT_TRUE(main.hardMission);
        EXPECT_EQ(main.coinsReward, c.coins);
        EXPECT_EQ(main.XPReward, c.xp);
        EXPECT_EQ(main.missionCompletedBefore, c.completedBefore);
        EXPECT_EQ(main.missionNumberForGA, c.gaNumber);
        // The wind direction is drawn at random, so just its range can be checked.
        EXPECT_GE(main.randomNrForWindDirection, 1);
        EXPECT_LE(main.randomNrForWindDirection, 100);
    }
}
