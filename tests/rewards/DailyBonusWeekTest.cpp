// A week and more of daily bonuses on a fixed device clock moved a day at a
// time, the weekday answered by a loopback server or, with no time host set,
// read from the device clock; each day entered by leaving and re-entering the
// game (and once by starting it again).
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>

#include "core/MainTimeline.h"
#include "platform/device/Date.h"
#include "platform/device/DeviceClock.h"
#include "platform/net/HttpClient.h"
#include "platform/storage/ValueJson.h"
#include "popups/PopupTestSupport.h"
#include "support/GameTestPlayer.h"
#include "support/LoopbackServer.h"
#include "support/ReadFile.h"
#include "support/TempDir.h"

namespace bonus_week_test {

using longshot::MainTimeline;
using popup_tests::kindOnScreen;
using testing_support::GameTestPlayer;

constexpr double kDayMs = 24.0 * 3600 * 1000;

// Where the weekday comes from: a time service that answers, no time host at
// all (the shipped settings), or a time host that fails every request.
enum class TimeHost { Answers, None, Fails };

class BonusWeek {
public:
    explicit BonusWeek(TimeHost host = TimeHost::Answers) : host_(host) {
        server_.get("/weekDay", [this](const httplib::Request&, httplib::Response& res) {
            if (host_ == TimeHost::Fails) res.status = 500;
            else res.set_content(std::to_string(weekday_.load()), "text/plain");
        });
        server_.get("/time", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
        if (host_ != TimeHost::None) server_.start();
        // A Monday noon, far from any day's edge in every time zone the tests run in.
        clockMs_ = platform::Date::UTC(2023, 10, 13, 12);
        weekday_ = platform::Date(clockMs_).day();
    }

    // Starts the game (again) on the same data folder at the current day.
    void start() {
        GameTestPlayer::Options options;
        options.dataDir = dir_.str();
        if (host_ != TimeHost::None) options.settings = {{"server", {{"timeHost", server_.url("")}}}};
        player_ = std::make_unique<GameTestPlayer>(options);
        player_->runtime().service<platform::DeviceClock>().setFixedTime(clockMs_);
        player_->runToHub();
        settle();
    }

    // Leaves the game, lets `days` pass and comes back to it.
    void comeBackAfter(int days) {
        player_->deactivate();
        clockMs_ += days * kDayMs;
        weekday_ = platform::Date(clockMs_).day();
        player_->runtime().service<platform::DeviceClock>().setFixedTime(clockMs_);
        player_->activate();
        settle();
    }

    // Closes the game, lets `days` pass and starts it again: the start-up check finds the day.
    void restartAfter(int days) {
        player_->deactivate();
        player_.reset();
        clockMs_ += days * kDayMs;
        weekday_ = platform::Date(clockMs_).day();
        start();
    }

    // Plays frames until the weekday's answer is in, then a little more.
    void settle() {
        auto& client = player_->runtime().service<platform::HttpClient>();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (client.pending() > 0 && std::chrono::steady_clock::now() < deadline) {
            client.waitForActivity(20);
            player_->advanceFrames(1);
        }
        player_->advanceMs(600);
    }

    platform::Value saved() {
        auto parsed = platform::ValueJson::parse(testing_support::readFile(dir_.path() / "LGS_1.json"));
        EXPECT_TRUE(parsed.ok());
        return parsed.value;
    }

    GameTestPlayer& player() { return *player_; }
    MainTimeline& main() { return player_->main(); }
    int weekday() const { return weekday_; }

private:
    TimeHost host_;
    testing_support::TempDir dir_;
    std::atomic<int> weekday_{0};
    testing_support::LoopbackServer server_;
    double clockMs_ = 0;
    std::unique_ptr<GameTestPlayer> player_;
};

}  // namespace bonus_week_test

using namespace bonus_week_test;

TEST(DailyBonusWeek, StreakPaysOncePerDayWrapsBreaksAndSurvivesARestart) {
    struct Day {
        const char* what;
        int daysLater;
        bool restart;  // the game is started again instead of re-entered
        int streak;
        bool calendar;
        int bucks, gold;
    };
    const Day days[] = {
        {"the second day", 1, false, 1, true, 500, 0},
        {"the third day", 1, false, 2, true, 1000, 0},
        {"the fourth day, after a restart", 1, true, 3, true, 3000, 0},
        {"the fifth day", 1, false, 4, true, 5000, 0},
        {"the sixth day", 1, false, 5, true, 0, 40},
        {"the seventh day wraps to day 1 at the hub", 1, false, 1, true, 500, 0},
        {"a day skipped", 2, false, 0, false, 0, 0},
        {"the same weekday a week later", 7, false, 0, false, 0, 0},
    };
    for (const TimeHost host : {TimeHost::Answers, TimeHost::None}) {
        SCOPED_TRACE(host == TimeHost::Answers ? "weekday of the time service" : "no time host: the device's weekday");
        BonusWeek week(host);
        week.start();
        MainTimeline& first = week.main();
        EXPECT_EQ(first._lastDayPlaying, week.weekday()) << "a new game's first check stores the day";
        EXPECT_EQ(first._consecutiveDaysPlaying, 0);
        EXPECT_NE(kindOnScreen(week.player()), "dailyBonus");

        for (const Day& day : days) {
            SCOPED_TRACE(day.what);
            const int money = week.main().money, gold = week.main().gold;
            if (day.restart) week.restartAfter(day.daysLater);
            else week.comeBackAfter(day.daysLater);
            MainTimeline& m = week.main();
            EXPECT_EQ(m._lastDayPlaying, week.weekday());
            EXPECT_EQ(m._consecutiveDaysPlaying, day.streak);
            ASSERT_EQ(kindOnScreen(week.player()), day.calendar ? "dailyBonus" : "");
            if (day.calendar) {
                week.player().tap("root.genericPopup1.genericPopupContent.collect_btn");
                week.player().advanceMs(3000);
                EXPECT_EQ(kindOnScreen(week.player()), "");
            }
            EXPECT_EQ(m.money - money, day.bucks);
            EXPECT_EQ(m.gold - gold, day.gold);
            if (day.calendar) {
                const platform::Value saved = week.saved();
                EXPECT_EQ(saved.get("money").toNumber(), m.money) << "paid and saved at once";
                EXPECT_EQ(saved.get("gold").toNumber(), m.gold);
                EXPECT_FALSE(saved.get("_dailyBonusRewardDue").toBoolean());
            }

            // Coming back the same day pays nothing more; leaving saved the day.
            const int moneyAfter = m.money, goldAfter = m.gold;
            week.comeBackAfter(0);
            EXPECT_NE(kindOnScreen(week.player()), "dailyBonus");
            EXPECT_EQ(week.main().money, moneyAfter);
            EXPECT_EQ(week.main().gold, goldAfter);
            const platform::Value saved = week.saved();
            EXPECT_EQ(saved.get("_consecutiveDaysPlaying").toNumber(), day.streak);
            EXPECT_EQ(saved.get("_lastDayPlaying").toNumber(), week.weekday());
            EXPECT_FALSE(saved.get("_giveDailyBonus").toBoolean());
            EXPECT_FALSE(saved.get("_dailyBonusRewardDue").toBoolean());
        }
    }
}

// The shipped settings set no time host: a new game started on one day is
// offered the daily bonus when it is started again on the next.
TEST(DailyBonusWeek, WithoutATimeHostANewGameStartedOnTheNextDayIsOfferedTheBonus) {
    BonusWeek week(TimeHost::None);
    week.start();
    EXPECT_NE(kindOnScreen(week.player()), "dailyBonus");
    const int money = week.main().money;
    week.restartAfter(1);
    ASSERT_EQ(kindOnScreen(week.player()), "dailyBonus");
    EXPECT_EQ(week.main()._consecutiveDaysPlaying, 1);
    week.player().tap("root.genericPopup1.genericPopupContent.collect_btn");
    week.player().advanceMs(3000);
    EXPECT_EQ(week.main().money - money, 500);
}

// With a time host set that does not answer, the device's weekday is never
// used: no day is counted, no bonus offered, the streak stands.
TEST(DailyBonusWeek, AFailingTimeHostCountsNoDay) {
    BonusWeek week(TimeHost::Fails);
    week.start();
    EXPECT_EQ(week.main()._lastDayPlaying, 100) << "a new game's day stays unknown";
    for (const bool restart : {false, true}) {
        const int money = week.main().money;
        if (restart) week.restartAfter(1);
        else week.comeBackAfter(1);
        EXPECT_EQ(week.main()._lastDayPlaying, 100);
        EXPECT_EQ(week.main()._consecutiveDaysPlaying, 0);
        EXPECT_NE(kindOnScreen(week.player()), "dailyBonus");
        EXPECT_EQ(week.main().money, money);
    }
}

// The calendar offered and the game closed on it: the day's reward is still
// due, so the next start the same day offers it again; it pays once, and a
// third start pays nothing more.
TEST(DailyBonusWeek, ACalendarLeftOpenWhenTheGameClosedIsOfferedAgainAndPaysOnce) {
    for (const TimeHost host : {TimeHost::Answers, TimeHost::None}) {
        SCOPED_TRACE(host == TimeHost::Answers ? "weekday of the time service" : "no time host: the device's weekday");
        BonusWeek week(host);
        week.start();
        week.restartAfter(1);
        ASSERT_EQ(kindOnScreen(week.player()), "dailyBonus");
        const int money = week.main().money;

        week.restartAfter(0);  // closed on the calendar, started again the same day
        ASSERT_EQ(kindOnScreen(week.player()), "dailyBonus") << "offered again";
        EXPECT_EQ(week.main()._consecutiveDaysPlaying, 1);
        EXPECT_EQ(week.main().money, money);
        week.player().tap("root.genericPopup1.genericPopupContent.collect_btn");
        week.player().advanceMs(3000);
        EXPECT_EQ(kindOnScreen(week.player()), "");
        EXPECT_EQ(week.main().money, money + 500);

        week.restartAfter(0);
        EXPECT_NE(kindOnScreen(week.player()), "dailyBonus");
        EXPECT_EQ(week.main().money, money + 500) << "paid once";
        EXPECT_FALSE(week.saved().get("_dailyBonusRewardDue").toBoolean());
    }
}
