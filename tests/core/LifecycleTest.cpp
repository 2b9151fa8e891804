/*
 * Runs the game to the hub on a temporary data folder and then takes it through leaving and coming
 * back with deactivate() and activate(). Leaving writes the save and stops the clock; returning
 * reads the save again and restarts the clock, so values changed in memory in between are lost.
 * The save lives in the data folder, so a second player on the same folder finds what the first
 * one left. The platform name in the options decides whether the rewarded video backend is told of
 * either step.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/SaveLoad.h"
#include "platform/ext/video/RewardedVideoDouble.h"
#include "platform/ext/video/VideoServices.h"
#include "platform/time/Timer.h"
#include "support/GameTestPlayer.h"
#include "support/TempDir.h"

namespace {

using testing_support::GameTestPlayer;

GameTestPlayer::Options options(const testing_support::TempDir& dir, const std::string& platform) {
    GameTestPlayer::Options o;
    o.dataDir = dir.path().string();
    o.platform = platform;
    return o;
}

TEST(Lifecycle, LeavingSavesAndRestsTheClockReturningRereadsTheSave) {
    // Declared before the player, so the folder outlives it.
    testing_support::TempDir dir;
    GameTestPlayer player(options(dir, "Adobe Windows"));
    player.runToHub();
    auto& main = player.main();
    // No save exists at the hub yet, so the one found after deactivate() comes from leaving.
    ASSERT_FALSE(longshot::SaveLoad::getSaveStatus(main));

    main.money = 4321;
    player.deactivate();
    EXPECT_FALSE(main.appActive);
    EXPECT_FALSE(main.myTimer->running());
    EXPECT_TRUE(longshot::SaveLoad::getSaveStatus(main));

    // A stay away of 10 s: no tick counts it, the compensation does.
    const double before = main.serverTimeStamp;
    player.advanceMs(10000);
    EXPECT_EQ(main.serverTimeStamp, before);

    main.downloadGameValuesTime = 999;  // re-read from the save on return
    main._lastDayPlaying = 42;
    player.activate();
    EXPECT_TRUE(main.appActive);
    EXPECT_TRUE(main.gameSaved);
    EXPECT_TRUE(main.myTimer->running());
    EXPECT_NE(main._lastDayPlaying, 42);
}

TEST(Lifecycle, DeactivationAlwaysWritesTheSavedObject) {
    testing_support::TempDir dir;
    GameTestPlayer player(options(dir, "Adobe Windows"));
    player.runToHub();
    player.deactivate();
    player.activate();
    player.main().money = 77;
    player.deactivate();  // nothing asked for a save, the handler still writes
    GameTestPlayer again(options(dir, "Adobe Windows"));
    again.runToHub();
    EXPECT_EQ(again.main().money, 77);
}

TEST(Lifecycle, RewardedVideoIsPausedExceptOnTheDesktop) {
    struct Row {
        std::string platform;
        std::vector<std::string> calls;
    };
    for (const Row& row : std::vector<Row>{{"Adobe Windows", {}}, {"iOS", {"onPause()", "onResume()"}}}) {
        SCOPED_TRACE(row.platform);
        testing_support::TempDir dir;
        GameTestPlayer player(options(dir, row.platform));
        auto video = std::make_shared<platform::RewardedVideoDouble>();
        player.runtime().service<platform::VideoServices>().setBackend(video);
        player.runToHub();
        // The start may call the backend too; only calls after this point belong to leaving and
        // returning.
        const std::size_t atStart = video->calls().size();
        player.deactivate();
        player.activate();
        const std::vector<std::string> lifecycle(video->calls().begin() + atStart, video->calls().end());
        EXPECT_EQ(lifecycle, row.calls);
    }
}

}  // namespace
