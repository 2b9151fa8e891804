// The campaign's small rules, as tables: levels, mission numbers, warnings,
// the bonus draw and the best scores.
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "platform/display/TextField.h"

#include "core/MainTimeline.h"
#include "platform/value/ValueArray.h"
#include "progression/screen_profile_131.h"
#include "support/GameTestPlayer.h"

namespace {

using longshot::MainTimeline;
using platform::Value;
using testing_support::GameTestPlayer;

// The player must stay declared before m: the initializer of m first runs it to the hub and then
// takes its main timeline.
struct Hub {
    GameTestPlayer player;
    MainTimeline& m;
    Hub() : m((player.runToHub(), player.main())) {}
};

// A level begins exactly on its threshold, so 149 is level 0 and 150 level 1. The numbering skips
// 50: 127499 is 49 and 127500 is 51. From 505000 on the level stays at 101.
TEST(CampaignLevels, LevelAndBarFromTheThresholds) {
    Hub hub;
    const std::pair<double, int> levels[] = {{0, 0},        {149, 0},       {150, 1},       {349, 1},
                                             {350, 2},      {600, 3},       {127499, 49},   {127500, 51},
                                             {132599, 51},  {132600, 52},   {504999, 100},  {505000, 101},
                                             {900000, 101}, {35000, 26},    {34999, 25}};
    for (auto [amount, level] : levels) EXPECT_EQ(hub.m.getLevelfromXP(Value(amount)), level) << amount;
    const std::pair<double, double> bars[] = {
        {0, 0}, {149, 149.0 / 150}, {127500, 0}, {132599, 5099.0 / 5100}, {505000, 0}, {600000, 0}};
    // The bar is the share of the way from the current threshold to the next: 132599 lies 5099
    // into the 5100 between 127500 and 132600. At the last level it is 0.
    for (auto [amount, bar] : bars) EXPECT_DOUBLE_EQ(hub.m.getXPBarValue(Value(amount)), bar) << amount;
}

TEST(CampaignLevels, OneLevelUpPaysOnceHoweverManyLevelsAreCrossed) {
    struct Case {
        int before, after;
        bool levelUp;
    };
    for (const Case c : {Case{120000, 130000, true}, Case{100, 140, false}, Case{140, 150, true}}) {
        Hub hub;
        MainTimeline& m = hub.m;
        m.gold = 10;
        m.energy = Value(3);
        // Cleared by hand so that only checkIfLevelUp can raise it.
        m.presentLevelUpPending = false;
        m.xpLevelChecked = c.before;
        m.xp = c.after;
        m.checkIfLevelUp();
        EXPECT_EQ(m.xpLevelChecked, c.after);
        EXPECT_EQ(m.presentLevelUpPending, c.levelUp) << c.before;
        // From 120000 to 130000 several thresholds are passed, yet the reward is the same 2 gold
        // and full energy as for the single step from 140 to 150.
        EXPECT_EQ(m.gold, c.levelUp ? 12 : 10) << c.before;
        EXPECT_EQ(m.energy.toNumber(), c.levelUp ? m.energyMax.toNumber() : 3) << c.before;
    }
}

TEST(CampaignLevels, ALevelCrossedByABonusIsPaidAtTheNextResult) {
    struct Case {
        bool triple;
        bool levelUp;
    };
    // 100 experience checked; the last result showed 40; the next pays 30.
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        Hub hub;
        MainTimeline& m = hub.m;
        m.xp = 100;
        m.xpLevelChecked = 100;
        m.gold = 10;
        m.xpToShow = 40;
        if (c.triple) m.tripleRewards();  // 180: past the 150 of level 1, unchecked
        // Tripling adds twice the 40 last shown, 100 + 80 = 180, but leaves the level check to
        // giveWinnings. That adds 30 and compares 210 with the 100 checked last, so the threshold
        // at 150 is noticed then.
        EXPECT_FALSE(m.presentLevelUpPending);
        m.dealerID = 0;
        m.missionID = 0;
        m.coinsReward = 100;
        m.XPReward = 30;
        m.giveWinnings();
        EXPECT_EQ(m.xp, c.triple ? 210 : 130);
        EXPECT_EQ(m.presentLevelUpPending, c.levelUp) << c.triple;
        EXPECT_EQ(m.gold, c.levelUp ? 12 : 10) << c.triple;
        EXPECT_EQ(m.xpLevelChecked, m.xp);
    }
}

TEST(CampaignBoardRules, MissionNumbersAndWarnings) {
    const std::pair<int, const char*> numbers[] = {{0, "000_"}, {9, "009_"}, {10, "010_"},
                                                   {99, "099_"}, {100, "100_"}, {999, "999_"}};
    for (auto [n, text] : numbers) EXPECT_EQ(MainTimeline::numberXXX(n), text) << n;
    // Distance over a stat, halved, in per cent.
    const std::pair<double, const char*> warnings[] = {
        {120.0 / 100 * 50, "medium"}, {120.0 / 75 * 50, "hard"}, {120.0 / 240 * 50, "easy"},
        {49.99, "easy"},            {50, "medium"},            {79.9, "medium"},
        {80, "hard"},               {std::nan(""), ""}};
    // Below 50 is easy, from 50 up to but not including 80 medium, from 80 on hard. 120 over a
    // stat of 75 gives exactly 80, so hard. NaN, as from 0 over 0, names no frame.
    for (auto [percent, frame] : warnings) EXPECT_EQ(MainTimeline::warningFrame(percent), frame) << percent;
}

TEST(CampaignBonus, DrawGivesTheKindOfEachBand) {
    struct Case {
        int r;
        bool video, tenth;
        int kind;
    };
    // The bands are 0, 1 to 10, 11 to 30, 31 to 60 and 61 to 99, tested at their edges. The tenth
    // flag turns kind 4 into 3 in the second band, and without a video the last band gives 2 in
    // place of 1.
    const Case cases[] = {{0, true, false, 0},   {1, true, false, 4},   {1, true, true, 3},  {10, false, false, 4},
                          {10, false, true, 3},  {11, true, false, 3},  {30, true, false, 3}, {31, true, false, 2},
                          {60, true, false, 2},  {61, true, false, 1},  {61, false, false, 2}, {99, true, false, 1},
                          {99, false, true, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(MainTimeline::bonusKindFor(c.r, c.video, c.tenth), c.kind) << c.r << c.video << c.tenth;
}

TEST(CampaignScore, CategoriesRowsAndBestScores) {
    Hub hub;
    MainTimeline& m = hub.m;
    m.missionResult = "success";
    m.missionLabel = "bar_mission";
    m.dealerID = 0;
    m.targetsKilled = 2;
    m.witnessesKilled = 1;
    m.accidentsCaused = 0;
    m.shotsFired = 4;
    m.shotsHit = 3;
    m.runningKillBonus = 1;
    m.movingKillBonus = 0;
    m.hardMissionBonus = 1;
    m.health = 2;
    m.calcMissionScore();
    // The same mission without shots and with health 0 gives 4500 below, so the accuracy of 3 in 4
    // and the health of 2 bring 1350 together here.
    EXPECT_EQ(m.missionScore, 5850);
    EXPECT_EQ(m.scoreUI_mc_array.size(), 8u);

    // No shot fired: accuracy 0, never a NaN; a lower score keeps the best one.
    m.shotsFired = 0;
    m.shotsHit = 0;
    m.health = 0;
    m.calcMissionScore();
    EXPECT_EQ(m.accuracy, 0);
    EXPECT_EQ(m.accuracy_score, 0);
    EXPECT_EQ(m.missionScore, 2000 + 500 + 1000 + 1000);
    EXPECT_EQ(m.totalScore, 5850);

    // Failure scores 0 and drops the hard bonus; a level-2 dealer keeps its own entry.
    m.dealer_levels.set(0, Value(2));
    m.missionResult = "fail";
    m.calcMissionScore();
    EXPECT_EQ(m.hardMissionBonus, 0);
    EXPECT_EQ(m.missionScore, 0);
    // The entry's label has the dealer's level appended from level 2 on, so the failed run gets
    // its own entry with 0 and the total keeps the 5850 of the first.
    ASSERT_EQ(m.missionsScoreArray.asArray().size(), 2u);
    EXPECT_EQ(m.missionsScoreArray.at(1).get("missionLabel").toString(), "bar_mission2");
    EXPECT_EQ(m.totalScore, 5850);

    // More hits than shots counts as every shot hitting.
    m.shotsFired = 1;
    m.shotsHit = 3;
    m.calcMissionScore();
    // The ratio is capped at 1, where 3 hits from 1 shot would give 3. Accuracy is worked out even
    // though the result is still a failure.
    EXPECT_EQ(m.accuracy, 1);
    EXPECT_EQ(m.accuracy_score, 1000);
}

TEST(CampaignScore, CounterClimbsByTheLargestStep) {
    Hub hub;
    MainTimeline& m = hub.m;
    // The counter is run here without the result scene, so its flag is raised by hand and lowered
    // again at the end.
    m.resultScreenShown = true;
    m.missionScore = 1234;
    m.score_ui = 0;
    std::vector<int> shown;
    m.scoreCounter_ui();
    shown.push_back(m.score_ui);
    for (int i = 0; i < 20; ++i) {
        hub.player.advanceFrames(1);
        // Each step is the largest of 1000, 100, 10 and 1 that still fits: 1000 at once in the
        // first call, then two hundreds, three tens and four ones. Only changes are kept, as a
        // value may stand for more than one frame.
        if (shown.back() != m.score_ui) shown.push_back(m.score_ui);
    }
    EXPECT_EQ(shown, (std::vector<int>{1000, 1100, 1200, 1210, 1220, 1230, 1231, 1232, 1233, 1234}));
    m.resultScreenShown = false;
}

TEST(CampaignHostage, OfferTermsGrowWithProgressWithinTheirBounds) {
    struct Case {
        int progress;
        double r;
        MainTimeline::MissionTerms terms;
    };
    // The rows agree with distance 2.5 × progress × r and coins 150 × progress × r squared, with a
    // tenth of the coins as experience. Progress 10 at 1.2 gives 30, 2160 and 216. At progress 4
    // the lower bounds 850 and 100 apply, at 60 the upper bounds 7000 and 400.
    const Case cases[] = {{4, 0.8, {8, 1, 850, 100}},
                          {10, 1.0, {25, 4, 1500, 150}},
                          {10, 1.2, {30, 4, 2160, 216}},
                          {60, 1.2, {180, 28, 7000, 400}}};
    for (const Case& c : cases) {
        const MainTimeline::MissionTerms t = MainTimeline::hostageTerms(c.r, c.progress);
        EXPECT_EQ(t.distance, c.terms.distance) << c.progress << " " << c.r;
        EXPECT_EQ(t.wind, c.terms.wind) << c.progress << " " << c.r;
        EXPECT_EQ(t.coins, c.terms.coins) << c.progress << " " << c.r;
        EXPECT_EQ(t.xp, c.terms.xp) << c.progress << " " << c.r;
    }
}

TEST(CampaignProfile, AccuracyInWholePerCentHalvesUpAndZeroWithoutAShot) {
    // 100 of 150 is 66.7 and becomes 67; 1 of 8 is 12.5 and goes up to 13. No shots must give 0
    // without a division by zero.
    const std::tuple<int, int, int> cases[] = {{150, 100, 67}, {3, 1, 33}, {2, 1, 50}, {0, 0, 0}, {8, 1, 13}};
    for (auto [fired, hit, percent] : cases)
        EXPECT_EQ(longshot::screen_profile_131::accuracyPercent(fired, hit), percent) << fired << "/" << hit;
}

TEST(CampaignProfile, OpensFromTheBarStoresTheAccuracyAndCloses) {
    Hub hub;
    MainTimeline& m = hub.m;
    m.totalShotsFired = 150;
    m.totalShotsHit = 100;
    m.totalScore = 4321;
    hub.player.tap("root.player_bar.profile_btn");
    hub.player.advanceFrames(1);
    EXPECT_EQ(m.totalAccuracy, 67);
    EXPECT_EQ(hub.player.get<platform::TextField>("root.screen_profile.totalAccuracy_txt").text(), "67%");
    EXPECT_EQ(hub.player.get<platform::TextField>("root.screen_profile.totalScore_txt").text(), "4321");
    // Changed while the screen is open: the stored 67 must stay, since the accuracy is worked out
    // on opening and not read live from the shot counts.
    m.totalShotsHit = 0;
    EXPECT_EQ(m.totalAccuracy, 67) << "changes only on opening";
    hub.player.tap("root.screen_profile.backWorld_btn");
    hub.player.advanceFrames(1);
    EXPECT_EQ(hub.player.get<platform::MovieClip>("root.screen_profile").currentFrame(), 1);
}

}  // namespace
