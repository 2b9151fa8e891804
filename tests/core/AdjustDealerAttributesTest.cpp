/*
 * Checks how adjustDealerAttributes brings a newly built mission catalogue up to the saved dealer
 * levels: level 2 doubles a dealer's missions once and level 3 twice. The levels are read from
 * dealer_levels by dealer id and applied to dealersObject in place. Most tests set those two
 * members by hand on a game that has reached the hub, while the last one goes through a save and a
 * second start.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "classes/DealerHandler.h"
#include "core/MainTimeline.h"
#include "platform/events/ScriptError.h"
#include "platform/value/ValueArray.h"
#include "support/GameTestPlayer.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using longshot::DealerHandler;
using longshot::MainTimeline;
using longshot::Mission;
using platform::Value;
using testing_support::GameTestPlayer;

// Factor of each real dealer's distance, wind, experience and bucks against
// the table values.
struct Factors {
    // There is no d3, because slot 3 of the catalogue holds no dealer.
    double d0, d1, d2, d4;
};

// Measures against a handler built on the spot, so no table numbers are repeated here. Energy is
// expected to stay the same whatever the factor.
void expectFactors(const DealerHandler& catalogue, const Factors& want) {
    const DealerHandler table;
    const std::vector<std::pair<int, double>> dealers = {{0, want.d0}, {1, want.d1}, {2, want.d2}, {4, want.d4}};
    for (const auto& [id, factor] : dealers) {
        const auto& built = table.dealersArray[id]->missionsArray;
        const auto& now = catalogue.dealersArray[id]->missionsArray;
        // On a mismatch this leaves only the helper; the calling test goes on.
        ASSERT_EQ(built.size(), now.size());
        for (std::size_t i = 0; i < built.size(); ++i) {
            SCOPED_TRACE("dealer " + std::to_string(id) + " " + built[i]->missionTitle);
            EXPECT_EQ(now[i]->missionDistance, built[i]->missionDistance * factor);
            EXPECT_EQ(now[i]->missionWind, built[i]->missionWind * factor);
            EXPECT_EQ(now[i]->XPReward, built[i]->XPReward * factor);
            EXPECT_EQ(now[i]->coinsReward, built[i]->coinsReward * factor);
            EXPECT_EQ(now[i]->missionEnergy, built[i]->missionEnergy);
        }
    }
}

class AdjustDealerAttributes : public ::testing::Test {
protected:
    void SetUp() override { player.runToHub(); }

    MainTimeline& main() { return player.main(); }

    GameTestPlayer player;
};

TEST_F(AdjustDealerAttributes, NewGameKeepsTheTableValues) {
    ASSERT_NE(main().dealersObject, nullptr);
    expectFactors(*main().dealersObject, {1, 1, 1, 1});
}

TEST_F(AdjustDealerAttributes, SavedLevelsDoubleOncePerLevelAboveOne) {
    struct Case {
        const char* what;
        Value levels;
        Factors want;
    };
    // Position is the dealer id, so {2, 1, 3, 1, 1} gives dealer 0 one doubling and dealer 2 two,
    // a factor of 4. The string "2" counts as 2, while "x" and true raise nothing. Levels above 3
    // are not capped to 3: a 4 leaves the dealer at factor 1.
    const std::vector<Case> cases = {
        {"all at 1", Value::array({1, 1, 1, 1, 1}), {1, 1, 1, 1}},
        {"2, 1, 3", Value::array({2, 1, 3, 1, 1}), {2, 1, 4, 1}},
        {"all at 3", Value::array({3, 3, 3, 1, 3}), {4, 4, 4, 4}},
        {"compared by value", Value::array({"2", 3.0, "x", 1, true}), {2, 4, 1, 1}},
        {"other levels change nothing", Value::array({4, 0, -2, 1, 5}), {1, 1, 1, 1}},
        {"short list", Value::array({3}), {4, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a new catalogue because doublings pile up. Without it, dealer 0 would
        // carry its factor 2 from the second case into the third and end at 8 instead of 4.
        main().dealersObject = std::make_shared<DealerHandler>();
        main().dealer_levels = c.levels;
        main().adjustDealerAttributes();
        EXPECT_EQ(main().lastFuncTag, "adjustDealerAttributes");
        expectFactors(*main().dealersObject, c.want);
    }
}

TEST_F(AdjustDealerAttributes, RaisedLevelsWithoutADealerAreLoggedAndSkipped) {
    // Only a damaged save holds them: the wanted board (3) and ids past the end.
    main().dealersObject = std::make_shared<DealerHandler>();
    main().dealer_levels = Value::array({2, 1, 1, 3, 1, 2});
    // Must exist before the call whose messages it is meant to collect.
    testing_support::LogCapture log;
    main().adjustDealerAttributes();
    // Dealer 0 is still doubled, so the entries without a dealer do not keep the valid one from
    // being applied.
    expectFactors(*main().dealersObject, {2, 1, 1, 1});
    EXPECT_TRUE(log.mentions("dealer_levels[3]"));
    EXPECT_TRUE(log.mentions("dealer_levels[5]"));

    main().dealer_levels = Value::null();
    // A missing list is an error, unlike a short one, whose absent entries simply change nothing.
    EXPECT_THROW(main().adjustDealerAttributes(), platform::ScriptError);
}

TEST(AdjustDealerAttributesAtStartUp, SavedLevelsMatchTheLevelUpsOfThePreviousRun) {
    // Declared before both players so that the directory they share outlives them.
    testing_support::TempDir dir;
    GameTestPlayer::Options options;
    options.dataDir = dir.path().string();
    {
        // The inner block ends the first game before the second one starts on the same data
        // directory.
        GameTestPlayer first(options);
        first.runToHub();
        MainTimeline& main = first.main();
        // Dealer 0 rises to 2 and dealer 2 to 3 during play; the list was saved short.
        main.dealersObject->updateMissionAttributes(0);
        main.dealersObject->updateMissionAttributes(2);
        main.dealersObject->updateMissionAttributes(2);
        main.dealer_levels = Value::array({2, 1, 3});
        expectFactors(*main.dealersObject, {2, 1, 4, 1});
        main.saveGame();
    }
    GameTestPlayer second(options);
    second.runToHub();
    MainTimeline& main = second.main();
    // The saved list had three entries; after loading it is filled up to five with level 1.
    EXPECT_EQ(main.dealer_levels.asArray().join(), "2,1,3,1,1");
    expectFactors(*main.dealersObject, {2, 1, 4, 1});

    const auto first = main.dealersObject->getMission(Value(0), Value(0));
    EXPECT_EQ(first->XPReward, 160);
    EXPECT_EQ(first->coinsReward, 300);
    const auto bloodAndOil = main.dealersObject->getMission(Value(2), Value(1));
    EXPECT_EQ(bloodAndOil->missionTitle, "BLOOD AND OIL");
    // Level 3 means a factor of 4: distance 25 becomes 100, wind 3 becomes 12, and 5000 coins
    // become 20000.
    EXPECT_EQ(bloodAndOil->missionDistance, 100);
    EXPECT_EQ(bloodAndOil->missionWind, 12);
    EXPECT_EQ(bloodAndOil->XPReward, 1200);
    EXPECT_EQ(bloodAndOil->coinsReward, 20000);
    EXPECT_EQ(bloodAndOil->missionEnergy, 2);
}

}  // namespace
