// The bytes a save writes, pinned by fixtures in tests/data/save: a new game,
// a full game (every rifle bought and upgraded, every score) and an older save
// brought up to date at start-up. Set LONGSHOT_WRITE_SAVE_FIXTURES=1 to write
// the fixtures anew after a change that is meant to alter the saved file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "classes/Dealer.h"
#include "classes/DealerHandler.h"
#include "classes/Mission.h"
#include "classes/Weapon.h"
#include "core/MainTimeline.h"
#include "platform/device/Date.h"
#include "platform/device/DeviceClock.h"
#include "platform/value/ValueArray.h"
#include "platform/value/ValueObject.h"
#include "support/GameTestPlayer.h"
#include "support/TempDir.h"
#include "support/TestPaths.h"
#include "support/ReadFile.h"

namespace longshot {
namespace {

using platform::Value;
using testing_support::GameTestPlayer;
using testing_support::TempDir;

std::filesystem::path fixture(const std::string& name) {
    return std::filesystem::path(testing_support::testDataDir()) / "save" / name;
}

// On a fixed device clock: a Monday noon, whose weekday the offline daily
// bonus records in every time zone the tests run in.
std::unique_ptr<GameTestPlayer> startAtHub(const TempDir& dir) {
    GameTestPlayer::Options options;
    options.dataDir = dir.str();
    auto game = std::make_unique<GameTestPlayer>(options);
    game->runtime().service<platform::DeviceClock>().setFixedTime(platform::Date::UTC(2023, 10, 13, 12));
    game->runToHub();
    return game;
}

// Saves the running game and compares the file with the fixture (or writes it).
// The save time is pinned: without one from the time service it is the clock's.
void expectSavedBytes(GameTestPlayer& game, const TempDir& dir, const std::string& name) {
    game.main().serverTimeObtained = true;
    game.main().serverTimeStamp = 1798000000;
    game.main().saveGame();
    const std::string bytes = testing_support::readFile(dir.path() / "LGS_1.json");
    ASSERT_FALSE(bytes.empty());
    if (std::getenv("LONGSHOT_WRITE_SAVE_FIXTURES")) {
        std::ofstream(fixture(name), std::ios::binary) << bytes;
        GTEST_SKIP() << "wrote " << fixture(name);
    }
    EXPECT_EQ(bytes, testing_support::readFile(fixture(name))) << name;
}

TEST(SaveFixture, NewGame) {
    TempDir dir;
    auto game = startAtHub(dir);
    expectSavedBytes(*game, dir, "new-game.json");
}

TEST(SaveFixture, FullGame) {
    TempDir dir;
    auto game = startAtHub(dir);
    MainTimeline& m = game->main();
    // Every rifle bought and upgraded to the top, the last one equipped.
    ASSERT_TRUE(m.wpnObjectArray);
    for (const auto& rifle : *m.wpnObjectArray) {
        rifle->owned = true;
        rifle->equipped = false;
        rifle->stock_lvl = rifle->frame_lvl = rifle->scope_lvl = rifle->mag_lvl = 5;
    }
    m.wpnObjectArray->back()->equipped = true;
    m.wpnInArrayEquippedID = static_cast<int>(m.wpnObjectArray->size()) - 1;
    // Every mission of every dealer played with a score.
    ASSERT_TRUE(m.dealersObject);
    Value scores = Value::array();
    Value progress = Value::array();
    Value levels = Value::array();
    int score = 1000;
    for (const auto& dealer : m.dealersObject->dealersArray) {
        progress.push(dealer ? static_cast<int>(dealer->missionsArray.size()) : 0);
        if (!dealer) continue;
        levels.push(3);
        for (const auto& mission : dealer->missionsArray) {
            if (!mission) continue;
            scores.push(Value::object({{"missionLabel", mission->missionLabel}, {"score", score}}));
            score += 137;
        }
    }
    m.missionsScoreArray = scores;
    m.dprogressArray = progress;
    m.dealer_levels = levels;
    m.totalProgress = m.getTotalProgress();
    m.money = 2147480000;
    m.gold = 98765;
    m.xp = 1234567;
    m.energy = 7.5;
    m.spotter_ammo = m.breath_ammo = m.power_ammo = 9;
    m.totalShotsFired = 4321;
    m.totalShotsHit = 3210;
    m.totalMissionsCompleted = 77;
    m.totalScore = 987654;
    m.var_consecutiveHits = 12;
    m.moneyBeforeMission = 1500;
    m.currentWantedEarnings_bucks = 4000;
    m.currentWantedEarnings_xp = 300;
    m.currentWantedDistance = 350;
    m.currentWantedWind = -4;
    m.supporter = true;
    m.ratingAsked1 = m.ratingAsked2 = m.facebookLiked = m.instagramLiked = m.twitterLiked = true;
    m.notificationAsked = true;
    m.friendsTold = 3;
    m.dealer2presentation = m.dealer3presentation = m.dealer4presentation = m.wantedPresentation = true;
    m.hostageMissionActive = true;
    m.hostageMissionID = 2;
    m.specialOffer2Active = true;
    m.iap_campaign_active = true;
    m.iap_campaign_startTime = 1700000000;
    m.iap_campaign_endTime = 1700500000;
    m.iap2_campaign = m.iap5_campaign = true;
    m.scopeID = "The Professional";
    m.setCutscenePlayed(true);
    m.setTutorialGuidesPlayed(true);
    expectSavedBytes(*game, dir, "full-game.json");
}

TEST(SaveFixture, MigratedOldSave) {
    TempDir dir;
    std::filesystem::copy_file(fixture("old-save-input.json"), dir.path() / "LGS_1.json");
    auto game = startAtHub(dir);
    ASSERT_TRUE(game->main().gameSaved);
    expectSavedBytes(*game, dir, "migrated-old-save.json");
}

}  // namespace
}  // namespace longshot
