// The zombie-mode result, entered directly as no flow reaches it yet: what it
// pays, how the Halloween-coin bar fills, and that nothing of it outlives it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/MainTimeline.h"
#include "platform/display/Stage.h"
#include "platform/storage/ValueJson.h"
#include "rewards/RewardTestSupport.h"
#include "support/GameTestPlayer.h"
#include "support/ReadFile.h"
#include "support/TempDir.h"
#include "support/TraceCapture.h"

namespace zombie_result_test {

using longshot::MainTimeline;
using reward_tests::clip;
using reward_tests::find;
using reward_tests::text;
using testing_support::GameTestPlayer;
using testing_support::TempDir;

// Each game gets a data folder of its own, so a save written in one case cannot show up in the
// next. `dir` is declared before `player` because members are destroyed in reverse order: the
// player goes first, while its folder object still exists.
struct ZombieGame {
    TempDir dir;
    std::unique_ptr<GameTestPlayer> player;

    ZombieGame() {
        GameTestPlayer::Options options;
        options.dataDir = dir.path().string();
        player = std::make_unique<GameTestPlayer>(options);
        player->runToHub();
    }
    MainTimeline& main() { return player->main(); }

    // A zombie mission's ending as the mission would leave it, then frame 51.
    void enter(int kills, int difficulty, const std::string& result) {
        // The three fields must be set before the jump: the Results frame reads them as it is
        // entered, and the first test checks the payment straight after this call, without
        // advancing the clock.
        main().zombiesKilled = kills;
        main().zombieMode_difficulty = difficulty;
        main().missionResult = result;
        main().gotoAndPlay(2, "Results");
    }

    // Reads the save from disk on each call, so it shows what was really written and not what the
    // game holds in memory. A file that does not parse is recorded as a failure, but the call
    // still returns a value and the test goes on.
    platform::Value saved() {
        auto parsed = platform::ValueJson::parse(testing_support::readFile(dir.path() / "LGS_1.json"));
        EXPECT_TRUE(parsed.ok());
        return parsed.value;
    }

    // When the field is missing, `text` returns a "<no text field ...>" string, so a comparison
    // fails with a readable message instead of dereferencing null.
    std::string coinReadout() { return text(main().bar_score_bg.get(), "ic_halloweenCoin.txt"); }
};

// The x of every threshold marker on the bar, in order.
std::vector<double> markerXs(MainTimeline& m) {
    std::vector<double> xs;
    for (int i = 0; i < m.bar_score_bg->numChildren(); ++i) {
        platform::DisplayObject* child = m.bar_score_bg->getChildAt(i);
        // The coin shares the bar with the markers but travels with the fill, so its x is no
        // threshold. Every other child is taken as a marker and has to sit at y 25.
        if (child->name() == "ic_halloweenCoin") continue;
        EXPECT_EQ(child->y(), 25);
        xs.push_back(child->x());
    }
    return xs;
}

}  // namespace zombie_result_test

using namespace zombie_result_test;

// Each row follows from kills and difficulty. For 12 kills at 2: experience 12 * 20 * 2 = 480,
// kill score 12 * 100 = 1200, score 1200 * 2 = 2400, fill 2400 / 2500 = 0.96. The score reaches 18
// of the 19 thresholds, hence 18 coins; the last one, at 2450, is missed.
TEST(ZombieResult, PaysExperienceScoresTheKillsAndFillsTheCoinBar) {
    struct Case {
        int kills, difficulty;
        std::string result;
        int xp, killScore, score, coins;
        double fill;
    };
    const std::vector<Case> cases = {
        {12, 2, "zombieFinished", 480, 1200, 2400, 18, 0.96},
        {0, 1, "zombieFinished", 0, 0, 0, 0, 0},
        {1, 1, "zombieFinished", 20, 100, 100, 1, 0.04},
        {25, 1, "zombieFinished", 500, 2500, 2500, 19, 1},
        {30, 1, "zombieFinished", 600, 3000, 3000, 19, 1},  // the fill stops at the bar's end
        {12, 2, "success", 0, 0, 0, 0, 0},                  // not a zombie ending: nothing paid
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kills) + " kills at " + std::to_string(c.difficulty) + ", " + c.result);
        ZombieGame g;
        MainTimeline& m = g.main();
        // Totals are compared as differences from these values, so the test does not depend on
        // what a new game starts with.
        const int xpBefore = m.xp, missionsBefore = m.totalMissionsCompleted, coinsBefore = m.halloweenCoins;
        const bool paid = c.result == "zombieFinished";
        g.enter(c.kills, c.difficulty, c.result);
        ASSERT_EQ(m.currentScene().name, "Results");
        ASSERT_EQ(m.currentFrame(), 2);

        EXPECT_EQ(m.maxScore, 2500);
        EXPECT_EQ(m.xp - xpBefore, c.xp);
        EXPECT_EQ(m.killScore, c.killScore);
        EXPECT_EQ(m.zombieModeScore, c.score);
        EXPECT_EQ(m.halloweenCoinsReward, paid ? c.coins : 0);
        EXPECT_EQ(m.halloweenCoins - coinsBefore, c.coins);
        EXPECT_EQ(m.totalMissionsCompleted - missionsBefore, paid ? 1 : 0);
        // An unset result prints as "<null>", which keeps it apart from the empty string that
        // marks a paid ending. A result that is not a zombie ending has to stay as it was.
        EXPECT_EQ(m.missionResult.value_or("<null>"), paid ? "" : c.result) << "a zombie ending is used up";
        EXPECT_EQ(m.ic_xp->visible(), paid);
        EXPECT_FALSE(m.ic_coins->visible());
        EXPECT_FALSE(m.doubleReward_btn->visible());
        EXPECT_TRUE(m.goHome_btn->visible());
        EXPECT_TRUE(m.replay_btn->visible());
        EXPECT_EQ(m.score_bar->scaleX(), 0);
        // The bar is 500 units long for 2500 points, so a marker's x times 5 is its score: 20
        // stands for 100, 60 for 300 and 490 for 2450.
        EXPECT_EQ(markerXs(m), (std::vector<double>{20,  60,  110, 160, 200, 240, 270, 300, 320, 340,
                                                    360, 380, 400, 420, 440, 460, 470, 480, 490}));
        if (paid) {
            // Read before the clock moves, so the save has to happen during the frame's entry and
            // not after the count-up.
            const platform::Value saved = g.saved();
            EXPECT_EQ(saved.get("xp").toNumber(), m.xp) << "saved at once";
            EXPECT_EQ(saved.get("totalMissionsCompleted").toNumber(), m.totalMissionsCompleted);
            EXPECT_FALSE(m.wantedSceneLoadedUp) << "the next hub entry prepares a new wanted mission";
            EXPECT_EQ(m.MNR, 0);
        }

        // The score panel's first step: the kill score on the bar.
        g.player->advanceMs(1300);
        // Only the kill score counts here, not yet the difficulty: 12 kills give 1200 / 2500 =
        // 0.48. With 30 kills, 3000 / 2500 is cut to 1.
        const double firstFill = std::min(double(c.killScore) / 2500, 1.0);
        EXPECT_NEAR(m.score_bar->scaleX(), firstFill, 1e-9);
        // The readout is worked out from the bar's fill, with one percent added before the cut to
        // an integer. For 0.48 that is 1212, which reaches the marker at 1200 even if the product
        // alone came out a hair below it.
        EXPECT_EQ(text(find(m.bar_score_bg.get(), "ic_halloweenCoin"), "txt"),
                  std::to_string(m.getHalloweenCoinsReward(int(firstFill * 2500 * 1.01))));
        // Its second step: the score with the difficulty, read as the coins paid.
        g.player->advanceMs(2000);
        EXPECT_NEAR(m.score_bar->scaleX(), c.fill, 1e-9);
        // The coin rides on the end of the fill: 0.96 * 500 puts it at x 480.
        EXPECT_NEAR(find(m.bar_score_bg.get(), "ic_halloweenCoin")->x(), c.fill * 500, 1e-9);
        EXPECT_EQ(g.coinReadout(), std::to_string(c.coins));
        if (c.xp > 0) {
            EXPECT_EQ(text(clip(&m, "ic_xp"), "txt"), std::to_string(c.xp)) << "the experience counted up";
        }
        // The score panel is looked up by a child it holds, `scoreTxt_holder2`, and the search
        // ends at the first match. The assertion after the loop guards the text checks against a
        // null panel.
        platform::MovieClip* panel = nullptr;
        for (int i = 0; i < m.numChildren() && !panel; ++i) {
            auto* child = m.getChildAt(i)->asMovieClip();
            if (child && child->getChildByName("scoreTxt_holder2")) panel = child;
        }
        ASSERT_TRUE(panel);
        EXPECT_EQ(text(panel, "scoreTxt_holder.descr_txt"), "KILL SCORE:");
        EXPECT_EQ(text(panel, "scoreTxt_holder.score_txt"), std::to_string(c.killScore));
        EXPECT_EQ(text(panel, "scoreTxt_holder2.descr_txt"), "DIFFICULTY BONUS:");
        EXPECT_EQ(text(panel, "scoreTxt_holder2.score_txt"), "x" + std::to_string(c.difficulty));
    }
}

TEST(ZombieResult, CoinsCountTheThresholdsAScoreReaches) {
    ZombieGame g;
    // Pairs on both sides of a threshold show that reaching it exactly is enough: 299 gives 1 coin
    // and 300 gives 2. Past the last one, at 2450, the count stays at 19.
    const std::vector<std::pair<int, int>> table = {{0, 0},     {99, 0},     {100, 1},    {299, 1},
                                                    {300, 2},   {2449, 18},  {2450, 19},  {5000, 19}};
    for (const auto& [score, coins] : table) EXPECT_EQ(g.main().getHalloweenCoinsReward(score), coins) << score;
}

TEST(ZombieResult, EnteringAgainPaysNothingAndOnlySetsUpTheBar) {
    ZombieGame g;
    MainTimeline& m = g.main();
    g.enter(12, 2, "zombieFinished");
    g.player->advanceMs(4000);
    const int xp = m.xp, missions = m.totalMissionsCompleted, coins = m.halloweenCoins;
    // Leaves Results for another scene first, so that the next jump is a real second entry. The
    // first one has already emptied `missionResult`, so this one finds nothing to pay.
    m.gotoAndPlay(1, "Game");
    g.player->advanceMs(500);
    m.gotoAndPlay(2, "Results");
    EXPECT_EQ(m.xp, xp);
    EXPECT_EQ(m.totalMissionsCompleted, missions);
    EXPECT_EQ(m.halloweenCoins, coins);
    EXPECT_FALSE(m.ic_xp->visible());
    EXPECT_EQ(markerXs(m).size(), 19u);
    g.player->advanceMs(4000);
    EXPECT_EQ(m.score_bar->scaleX(), 0) << "no score, an empty bar";
    EXPECT_EQ(g.coinReadout(), "0");
}

// Home (by a real press) or any other way out: nothing of the frame runs on.
TEST(ZombieResult, NothingOfTheFrameRunsAfterItIsLeft) {
    for (const bool byHome : {true, false}) {
        for (const double leaveAtMs : {200.0, 1200.0}) {
            SCOPED_TRACE(std::string(byHome ? "home" : "jump") + " at " + std::to_string(leaveAtMs));
            ZombieGame g;
            MainTimeline& m = g.main();
            g.enter(12, 2, "zombieFinished");
            g.player->advanceMs(leaveAtMs);
            if (byHome) {
                g.player->tap(*m.goHome_btn);
            } else {
                m.gotoAndStop("safehouse", "Game");
            }
            g.player->advanceFrames(2);
            EXPECT_EQ(m.currentScene().name, "Game");
            // Capturing starts only after the frame has been left, so readout lines traced while
            // it was still showing do not count against it.
            testing_support::TraceCapture traces;
            // Taken after leaving: the count-up may have got anywhere by then, and only a change
            // from here on means that it still runs.
            const int xpShown = m.xpToShow;
            g.player->advanceMs(4000);
            EXPECT_TRUE(traces.lines.empty() || std::none_of(traces.lines.begin(), traces.lines.end(), [](auto& l) {
                            return l.rfind("current halloween coins", 0) == 0;
                        })) << "the coin readout is gone";
            EXPECT_EQ(m.xpToShow, xpShown) << "the count-up stopped";
            EXPECT_EQ(m.zombieUITimeout, 0u);
            EXPECT_FALSE(m.resultScreenShown);
        }
    }
}

TEST(ZombieResult, HomeLeadsToTheHub) {
    ZombieGame g;
    MainTimeline& m = g.main();
    g.enter(3, 1, "zombieFinished");
    // Home is pressed half a second in, before the score panel has finished its steps, so leaving
    // does not depend on the display having ended.
    g.player->advanceMs(500);
    g.player->tap(*m.goHome_btn);
    g.player->advanceMs(1000);
    EXPECT_EQ(m.currentScene().name, "Game");
    EXPECT_EQ(m.currentLabel().value_or(""), "safehouse");
    EXPECT_FALSE(m.resultScreenShown);
}
