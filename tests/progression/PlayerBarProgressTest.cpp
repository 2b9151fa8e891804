// The player bar after a reward: the level and its experience bar, and the
// bucks count-up seen on the hub rather than on the result frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MainTimeline.h"
#include "platform/display/TextField.h"
#include "shell/playerBar_117.h"
#include "support/GameTestPlayer.h"

namespace {

using longshot::MainTimeline;
using longshot::playerBar_117;
using testing_support::GameTestPlayer;

playerBar_117& hubBar(GameTestPlayer& p) { return *dynamic_cast<playerBar_117*>(p.main().player_bar.get()); }

// Back to the hub after a reward of `money` bucks and `xp` experience.
void rewardAndReturn(GameTestPlayer& p, int moneyBefore, int money, int xpBefore, int xp) {
    MainTimeline& m = p.main();
    m.moneyBeforeMission = moneyBefore;
    m.money = money;
    m.xpBeforeMission = xpBefore;
    m.xp = xp;
    // Through the result frame, whose bar is hidden, as after a mission.
    m.gotoAndStop(1, "Results");
    p.advanceFrames(1);
    m.cleanUpResultScreen();
    m.gotoAndStop("safehouse");
}

TEST(PlayerBarProgress, LevelTextAndBarWithinALevelAndAcrossOne) {
    struct Case {
        int xpBefore, xp;
        std::string textDuring;
        double endFraction;
        std::string textAfter;
    };
    for (const Case& c : {Case{100, 140, "0", 140.0 / 150, "0"}, Case{100, 200, "0", 50.0 / 200, "1"}}) {
        GameTestPlayer p;
        p.runToHub();
        rewardAndReturn(p, 1200, 1200, c.xpBefore, c.xp);
        playerBar_117& bar = hubBar(p);
        p.advanceFrames(2);
        EXPECT_EQ(bar.level_txt->text(), c.textDuring) << c.xp;
        p.advanceMs(2500);
        EXPECT_EQ(bar.level_txt->text(), c.textAfter) << c.xp;
        EXPECT_NEAR(bar.level_bar->scaleX(), c.endFraction, 1e-6) << c.xp;
    }
}

TEST(PlayerBarProgress, BucksCountUpOnTheHubInStepsOf100_10_5_1) {
    struct Case {
        int before, after;
        std::size_t steps;
    };
    for (const Case& c : {Case{1000, 1250, 12}, Case{1000, 1005, 5}, Case{0, 250, 0}}) {
        GameTestPlayer p;
        p.runToHub();
        rewardAndReturn(p, c.before, c.after, 0, 0);
        playerBar_117& bar = hubBar(p);
        std::vector<std::string> shown = {bar.money_txt->text()};
        for (int i = 0; i < 40; ++i) {
            p.advanceFrames(1);
            const std::string text = bar.money_txt->text();
            if (shown.empty() || shown.back() != text) shown.push_back(text);
        }
        EXPECT_EQ(shown.back(), std::to_string(c.after));
        // Every step shows (the first as the bar appears); none without a reward before.
        EXPECT_EQ(c.steps == 0 ? shown.size() - 1 : shown.size(), c.steps) << c.after;
    }
}

}  // namespace
