// The daily-bonus streak on the weekday of the time service.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MainTimeline.h"
#include "support/GameTestPlayer.h"

namespace {

using testing_support::GameTestPlayer;

// The day passed in decides: one weekday on raises the streak by one, the same weekday leaves it
// alone, and any other jump sets it to 0. Each case gets its own game, so no popup or flag carries
// over.
TEST(DailyBonus, StreakFollowsConsecutiveWeekdays) {
    // At the hub (scene "Game", frame 2) a due bonus opens its popup at once,
    // and the popup clears the pending flag as it shows.
    struct Case {
        const char* what;
        // Weekdays run from 0, Sunday, to 6, Saturday; `last` is the stored day and `day` the one
        // being checked.
        int last, day, streak;
        bool pending;
        int streakAfter;
        bool pendingAfter, popup;
    };
    // Saturday to Sunday counts as one step, so 6 then 0 lifts a streak of 2 to 3. A streak of 5
    // on the next day comes out as 1, not 6. A new game stores 100, which no weekday follows, so
    // its first check cannot earn a bonus.
    const std::vector<Case> cases = {
        {"next day", 2, 3, 0, false, 1, false, true},
        {"Saturday to Sunday", 6, 0, 2, false, 3, false, true},
        {"same day keeps a pending bonus", 3, 3, 2, true, 2, true, false},
        {"same day", 3, 3, 2, false, 2, false, false},
        {"a day skipped", 1, 3, 4, false, 0, false, false},
        {"a day back", 4, 3, 4, false, 0, false, false},
        {"new game", 100, 3, 0, false, 0, false, false},
        {"past the fifth day", 4, 5, 5, false, 1, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameTestPlayer player;
        player.runToHub();
        auto& m = player.main();
        m._lastDayPlaying = c.last;
        m._consecutiveDaysPlaying = c.streak;
        m._giveDailyBonus = c.pending;
        // Cleared so that only a popup opened by the check below can set it.
        m.popupContent = "";
        m.checkDailyBonus(c.day);
        EXPECT_EQ(m._consecutiveDaysPlaying, c.streakAfter);
        EXPECT_EQ(m._giveDailyBonus, c.pendingAfter);
        // The checked day is stored in every case, also when the streak breaks, so the next check
        // compares against it.
        EXPECT_EQ(m._lastDayPlaying, c.day);
        EXPECT_EQ(m.popupContent, c.popup ? "dailyBonus" : "");
    }
}

// Five is the last valid day and keeps its pending bonus; 6 and 9 both go back to 1 and lose it.
// One game serves all cases because both fields are set again before each call.
TEST(DailyBonus, SafeGuardStartsTheStreakOverAfterDayFive) {
    GameTestPlayer player;
    player.runToHub();
    auto& m = player.main();
    struct Case {
        int streak, streakAfter;
        bool pendingAfter;
    };
    for (const Case& c : {Case{5, 5, true}, Case{6, 1, false}, Case{9, 1, false}}) {
        SCOPED_TRACE(c.streak);
        m._consecutiveDaysPlaying = c.streak;
        m._giveDailyBonus = true;
        m.safeGuard();
        EXPECT_EQ(m._consecutiveDaysPlaying, c.streakAfter);
        EXPECT_EQ(m._giveDailyBonus, c.pendingAfter);
    }
}

TEST(DailyBonus, PopupOnlyInTheGameSceneFromItsSecondFrame) {
    GameTestPlayer player;
    player.runToHub();
    auto& m = player.main();
    // With nothing pending, the first case still expects the popup, so scene and frame decide here
    // and not the flag.
    m._giveDailyBonus = false;
    struct Case {
        const char* scene;
        int frame;
        bool popup;
    };
    for (const Case& c : {Case{"Game", 2, true}, Case{"Game", 1, false}, Case{"Startup", 3, false}}) {
        SCOPED_TRACE(std::string(c.scene) + " " + std::to_string(c.frame));
        m.gotoAndStop(c.frame, std::string(c.scene));
        // Stops the test if the move did not land, since the popup result would then belong to
        // another place.
        ASSERT_EQ(m.currentScene().name, c.scene);
        ASSERT_EQ(m.currentFrame(), c.frame);
        // Reset after the move, so that only the direct call below is measured.
        m.popupContent = "";
        m.giveDailyBonusPopup();
        EXPECT_EQ(m.popupContent, c.popup ? "dailyBonus" : "");
    }
}

TEST(DailyBonus, GrantFollowsTheBonusAndABrokenStreakDropsIt) {
    // The grant is what the calendar pays on closing: set when the streak
    // rises and the bonus is pending or shown at once, cleared by a break.
    struct Case {
        const char* what;
        bool atHub;
        int last, day, streak;
        bool pending, due;
        bool pendingAfter, dueAfter;
    };
    // The sixth day differs by place. At the hub the calendar shows at once and the grant stays
    // due; off the hub no bonus remains pending and the grant is gone with it.
    const std::vector<Case> cases = {
        {"next day at the hub", true, 2, 3, 1, false, false, false, true},
        {"next day off the hub", false, 2, 3, 1, false, false, true, true},
        {"sixth day at the hub", true, 2, 3, 5, false, false, false, true},
        {"sixth day off the hub", false, 2, 3, 5, false, false, false, false},
        {"a day skipped drops a pending bonus", false, 1, 3, 2, true, true, false, false},
        {"same day keeps it", false, 3, 3, 2, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameTestPlayer player;
        player.runToHub();
        auto& m = player.main();
        // Frame 1 of the scene shows no calendar, so a newly earned bonus has to stay pending.
        if (!c.atHub) m.gotoAndStop(1, std::string("Game"));
        m._lastDayPlaying = c.last;
        m._consecutiveDaysPlaying = c.streak;
        m._giveDailyBonus = c.pending;
        m._dailyBonusRewardDue = c.due;
        m.checkDailyBonus(c.day);
        EXPECT_EQ(m._giveDailyBonus, c.pendingAfter);
        EXPECT_EQ(m._dailyBonusRewardDue, c.dueAfter);
    }
}

// Outside developer mode the call must leave streak, grant and popup untouched; inside it, a
// streak of 1 becomes 2.
TEST(DailyBonus, SimulatedDayOnlyInDeveloperMode) {
    for (bool dev : {false, true}) {
        SCOPED_TRACE(dev);
        GameTestPlayer player;
        player.runToHub();
        auto& m = player.main();
        m.devMode = dev;
        m._consecutiveDaysPlaying = 1;
        m.popupContent = "";
        m.simulateDailyBonus();
        EXPECT_EQ(m._consecutiveDaysPlaying, dev ? 2 : 1);
        EXPECT_EQ(m._dailyBonusRewardDue, dev);
        EXPECT_EQ(m.popupContent, dev ? "dailyBonus" : "");
    }
}

TEST(DailyBonus, RewardOnlyForDaysOfTheCycle) {
    GameTestPlayer player;
    player.runToHub();
    auto& m = player.main();
    struct Case {
        int streak, bucks, gold;
    };
    // Streaks 0 and 6 lie just outside the five-day cycle and pay nothing; day 5 pays gold in
    // place of bucks.
    for (const Case& c : {Case{0, 0, 0}, Case{1, 500, 0}, Case{4, 5000, 0}, Case{5, 0, 40}, Case{6, 0, 0}}) {
        SCOPED_TRACE(c.streak);
        // Read anew for each case because the payments add up in one game: after days 1 and 4 it
        // holds 5500 more than at the start.
        const int money = m.money, gold = m.gold;
        m._consecutiveDaysPlaying = c.streak;
        m.giveDailyReward();
        EXPECT_EQ(m.money - money, c.bucks);
        EXPECT_EQ(m.gold - gold, c.gold);
    }
}

}  // namespace
