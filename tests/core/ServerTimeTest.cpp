// Time and weekday from the time service, with the device clock as fall-back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/FetchRig.h"
#include "support/LogCapture.h"
#include "platform/device/Date.h"

namespace {

using fetch_rig::FetchRig;
using fetch_rig::kDeviceMs;
using fetch_rig::kDeviceSeconds;

// The body has a leading blank and a newline, so white space around the number must be accepted.
// The call merely opens the fetch; the answer is applied while settle() runs, which is why the
// flag is still false right after the call.
TEST(ServerTime, AnswerAppliesTimeAwayOnceInALaterFrame) {
    FetchRig rig({" 1700000500\n"});
    auto& m = rig.main();
    rig.savedSecondsAgo(100);
    m.serverTimeObtained = false;
    m.serverTimeUrl = rig.body(0);

    m.loadServerTimeStamp();
    EXPECT_FALSE(m.serverTimeObtained) << "answered inside the call";
    ASSERT_TRUE(rig.settle());

    EXPECT_EQ(m.serverTimeStamp, 1700000500);
    EXPECT_TRUE(m.serverTimeObtained);
    // The save lies 100 s before the device clock and the answer 500 s after it, so the time away
    // is 100 + 500 = 600.
    EXPECT_EQ(m.timeAway, 600);
    EXPECT_EQ(m.downloadGameValuesTime, 600);
    EXPECT_EQ(m.timeStampTimeout, nullptr);

    // The guard of the answered fetch never acts.
    rig.player.advanceMs(3100);
    // 3100 ms is past the three-second limit. Had the guard still fired, the stamp would have
    // dropped back to the device clock, 500 s lower.
    EXPECT_EQ(m.serverTimeStamp, 1700000500);
    EXPECT_EQ(m.downloadGameValuesTime, 600);
}

TEST(ServerTime, FailedFetchFallsBackToTheDeviceClockOnce) {
    // body(i) serves the string at index i, counted from 0, so this order must match the case
    // table. The literal with \xFF\xFE is split in two because a hex escape also takes in the hex
    // digits that follow it.
    FetchRig rig({"", "abc", "-5", "0", "1e400", "\xFF\xFE" "1700000500", "Infinity",
                  std::string(platform::HttpClient::kMaxBodyBytes + 1, '7'), "1e300", "1577836799", "4102444801",
                  "1000"});
    struct Case {
        const char* what;
        std::string url;
    };
    const std::vector<Case> cases = {
        {"status 404", rig.status(404)},
        {"status 500", rig.status(500)},
        {"nothing listens", rig.closedPort()},
        {"unsupported address", "ftp://127.0.0.1/time"},
        {"empty body", rig.body(0)},
        {"no number", rig.body(1)},
        {"negative", rig.body(2)},
        {"zero", rig.body(3)},
        {"out of range", rig.body(4)},
        {"not UTF-8", rig.body(5)},
        {"infinite", rig.body(6)},
        {"over 1 MiB", rig.body(7)},
        // Only times between 2020-01-01 and 2100-01-01 are believed.
        {"far future", rig.body(8)},
        {"a second before 2020", rig.body(9)},
        {"a second after 2100", rig.body(10)},
        {"1970", rig.body(11)},
    };
    auto& m = rig.main();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rig.savedSecondsAgo(100);
        // 5 is a marker that neither clock gives. It shows that even an address that cannot be
        // opened reports its failure later, not inside the call. The flag is cleared again because
        // the previous case left it true.
        m.serverTimeStamp = 5;
        m.serverTimeObtained = false;
        m.serverTimeUrl = c.url;

        m.loadServerTimeStamp();
        EXPECT_EQ(m.serverTimeStamp, 5) << "failed inside the call";
        ASSERT_TRUE(rig.settle());

        EXPECT_EQ(m.serverTimeStamp, kDeviceSeconds);
        EXPECT_TRUE(m.serverTimeObtained);
        EXPECT_EQ(m.downloadGameValuesTime, 100);
        EXPECT_EQ(m.timeStampTimeout, nullptr);
    }
}

TEST(ServerTime, SilentServerFallsBackAfterThreeSecondsAndItsLateAnswerIsIgnored) {
    FetchRig rig({"1700000500"});
    auto& m = rig.main();
    rig.savedSecondsAgo(100);
    m.serverTimeObtained = false;
    // held(0) keeps the answer back until release(), so the guard alone can end the wait.
    m.serverTimeUrl = rig.held(0);

    m.loadServerTimeStamp();
    // If this call took the guard with it, nothing would end the wait and serverTimeObtained would
    // stay false.
    m.clearAllIntervals();  // cancels time-out ids, not the guard
    rig.player.advanceMs(2960);
    EXPECT_FALSE(m.serverTimeObtained);
    // 2960 + 60 = 3020 ms: the two steps close in on the 3000 ms limit from both sides.
    rig.player.advanceMs(60);
    EXPECT_EQ(m.serverTimeStamp, kDeviceSeconds);
    EXPECT_EQ(m.downloadGameValuesTime, 100);

    rig.server.release();
    ASSERT_TRUE(rig.settle());
    // Leaves a late answer time to act. If it were still heard, the stamp would move 500 s on and
    // the time away would no longer be 100.
    rig.player.advanceMs(200);
    EXPECT_EQ(m.serverTimeStamp, kDeviceSeconds);
    EXPECT_EQ(m.downloadGameValuesTime, 100);
}

TEST(ServerTime, NewFetchDropsTheOneStillOpen) {
    // The bodies differ so that the result tells which fetch won: 1700000500 gives 600, while the
    // held 1700000900 would give 1000.
    FetchRig rig({"1700000900", "1700000500"});
    auto& m = rig.main();
    rig.savedSecondsAgo(100);
    m.serverTimeUrl = rig.held(0);
    m.loadServerTimeStamp();
    // Sets the two guards apart: the first would be due 3000 ms after the start, the second at
    // 4000. The later step of 3100 ms passes both.
    rig.player.advanceMs(1000);
    m.serverTimeUrl = rig.body(1);
    m.loadServerTimeStamp();
    ASSERT_TRUE(rig.settle());
    EXPECT_EQ(m.serverTimeStamp, 1700000500);
    EXPECT_EQ(m.downloadGameValuesTime, 600);

    // Neither the first answer nor the first guard acts any more.
    rig.server.release();
    rig.player.advanceMs(3100);
    ASSERT_TRUE(rig.settle());
    EXPECT_EQ(m.serverTimeStamp, 1700000500);
    EXPECT_EQ(m.downloadGameValuesTime, 600);
}

TEST(ServerTime, AndroidTakesTheRoundedDeviceClockAtOnce) {
    FetchRig rig({}, "Android");
    auto& m = rig.main();
    struct Case {
        double deviceMs;
        double seconds;
    };
    // 499 ms over the full second rounds down and 500 ms rounds up. Cutting off the fraction would
    // fail the third case, which expects 1 + 100 = 101 s away.
    for (const Case& c : {Case{kDeviceMs, kDeviceSeconds}, Case{kDeviceMs + 499, kDeviceSeconds},
                          Case{kDeviceMs + 500, kDeviceSeconds + 1}}) {
        SCOPED_TRACE(c.deviceMs);
        rig.player.runtime().service<platform::DeviceClock>().setFixedTime(c.deviceMs);
        rig.savedSecondsAgo(100);
        // Emptied first, so that a null loader afterwards proves that this call opened no fetch.
        m.serverTimeStampLoader.reset();
        m.loadTimeStamp();
        EXPECT_EQ(m.serverTimeStamp, c.seconds);
        EXPECT_EQ(m.downloadGameValuesTime, c.seconds - kDeviceSeconds + 100);
        EXPECT_EQ(m.serverTimeStampLoader, nullptr);
    }
}

// Computed instead of written as a number, because the local weekday of one instant depends on the
// time zone. Tests shift it with (day + n) % 7 to stay within 0 to 6.
int deviceDay() {
    return platform::Date(kDeviceMs).day();
}

TEST(ServerTime, GameWithoutHostsStartsOnTheDeviceClock) {
    // Has to stand before the rig, because the start-up has already run once the rig is built and
    // its messages would be missed.
    testing_support::LogCapture log;
    FetchRig rig({});
    auto& m = rig.main();
    EXPECT_TRUE(m.serverTimeObtained);
    EXPECT_NEAR(m.serverTimeStamp, kDeviceSeconds, 1);
    EXPECT_EQ(m.timeStampTimeout, nullptr);
    EXPECT_EQ(m.weekdayTimeout, nullptr);
    // Nothing was asked of anybody, and nothing said about it.
    EXPECT_EQ(m.serverTimeStampLoader, nullptr);
    EXPECT_EQ(m.serverWeekDayLoader, nullptr);
    EXPECT_EQ(m.myGameDataLoader, nullptr);
    EXPECT_EQ(log.text(), "");

    // A later fetch without a host falls back at once, inside the call.
    rig.savedSecondsAgo(100);
    m.serverTimeStamp = 5;
    m.loadServerTimeStamp();
    // A host that fails is answered in a later frame; with no host the fall-back is complete
    // before the call returns.
    EXPECT_EQ(m.serverTimeStamp, kDeviceSeconds);
    EXPECT_EQ(m.downloadGameValuesTime, 100);
    EXPECT_EQ(m.serverTimeStampLoader, nullptr);
    // Both calls are made due first: the stored day differs from the device day, which gets past
    // the same-day shortcut, and the download counter stands at its full interval.
    m._lastDayPlaying = (deviceDay() + 1) % 7;
    m.checkWeekDay();
    m.downloadGameValuesTime = m.downloadGameValuesInterval;
    m.loadGameValues();
    EXPECT_EQ(m.serverWeekDayLoader, nullptr);
    EXPECT_EQ(m.myGameDataLoader, nullptr);
    EXPECT_EQ(rig.client().pending(), 0u);
    EXPECT_EQ(log.text(), "");
}

// ---- weekday ----------------------------------------------------------------


TEST(Weekday, AnswerDrivesTheDailyBonus) {
    // Three days off the device day, so a result taken from the device clock would show. With a
    // device day of 2 the answer is 5 and the stored day 4, the day before it, so the streak grows
    // from 2 to 3.
    const int answer = (deviceDay() + 3) % 7;
    FetchRig rig({" " + std::to_string(answer) + "\r\n"});
    auto& m = rig.main();
    m._lastDayPlaying = (answer + 6) % 7;
    m._consecutiveDaysPlaying = 2;
    m._giveDailyBonus = false;
    m.popupContent = "";
    m.serverWeekDayURL = rig.body(0);

    m.checkWeekDay();
    EXPECT_EQ(m._consecutiveDaysPlaying, 2) << "answered inside the call";
    ASSERT_TRUE(rig.settle());
    EXPECT_EQ(m._lastDayPlaying, answer);
    EXPECT_EQ(m._consecutiveDaysPlaying, 3);
    // The bonus was due and its popup is shown at once, which clears the flag.
    EXPECT_EQ(m.popupContent, "dailyBonus");
    EXPECT_FALSE(m._giveDailyBonus);
    EXPECT_EQ(m.weekdayTimeout, nullptr);
}

TEST(Weekday, SameDeviceDayAsksNothing) {
    FetchRig rig({});
    auto& m = rig.main();
    m._lastDayPlaying = deviceDay();
    // Dropped so that a null loader after the call means nothing was asked.
    m.serverWeekDayLoader.reset();
    m.checkWeekDay();
    EXPECT_EQ(m.serverWeekDayLoader, nullptr);
    EXPECT_EQ(m.weekdayTimeout, nullptr);
}

TEST(Weekday, FailedOrUnusableAnswerLeavesTheStreakAlone) {
    // One digit from 0 to 6 is the accepted form. "3.0", "1e0" and "+3" are here because a general
    // number parser would take them.
    FetchRig rig({"", "abc", "7", "-1", "3.0", "1e0", "+3", "\xFF" "3", "3 4", "12"});
    struct Case {
        const char* what;
        std::string url;
    };
    std::vector<Case> cases = {
        {"status 404", rig.status(404)},
        {"nothing listens", rig.closedPort()},
    };
    const char* bodies[] = {"empty", "no number", "7", "-1", "3.0", "1e0", "+3", "not UTF-8", "two numbers", "12"};
    // The labels stand in the order of the rig's bodies, so index i names and serves the same
    // case.
    for (std::size_t i = 0; i < std::size(bodies); ++i) cases.push_back({bodies[i], rig.body(i)});

    auto& m = rig.main();
    const int lastDay = (deviceDay() + 1) % 7;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m._lastDayPlaying = lastDay;
        m._consecutiveDaysPlaying = 2;
        m._giveDailyBonus = false;
        m.serverWeekDayURL = c.url;
        m.checkWeekDay();
        ASSERT_TRUE(rig.settle());
        EXPECT_EQ(m._lastDayPlaying, lastDay);
        EXPECT_EQ(m._consecutiveDaysPlaying, 2);
        EXPECT_FALSE(m._giveDailyBonus);
        EXPECT_EQ(m.weekdayTimeout, nullptr);
    }
}

// With no time host at all the daily bonus takes the device's local weekday,
// at once and without asking anybody; a host that fails never does (above).
TEST(Weekday, WithoutATimeHostTheDeviceWeekdayDrivesTheDailyBonus) {
    FetchRig rig({});
    auto& m = rig.main();
    ASSERT_EQ(m.serverWeekDayURL, "");
    m._lastDayPlaying = (deviceDay() + 6) % 7;
    m._consecutiveDaysPlaying = 2;
    m._giveDailyBonus = false;
    m.checkWeekDay();
    EXPECT_EQ(m._lastDayPlaying, deviceDay());
    EXPECT_EQ(m._consecutiveDaysPlaying, 3);
    EXPECT_TRUE(m._dailyBonusRewardDue);
    EXPECT_EQ(m.serverWeekDayLoader, nullptr);
    EXPECT_EQ(rig.client().pending(), 0u);

    // The first call stored today's weekday, so this one finds the same day and leaves the streak
    // at 3.
    m.checkWeekDay();
    EXPECT_EQ(m._consecutiveDaysPlaying, 3) << "the same day counts once";
}

TEST(Weekday, SilentServerIsGivenUpAfterThreeSecondsAndItsLateAnswerIgnored) {
    // The stored day differs from the device day, so a fetch is opened. The held answer is the day
    // after the stored one; if it were heard, both the day and the streak would change.
    const int lastDay = (deviceDay() + 1) % 7;
    FetchRig rig({std::to_string((lastDay + 1) % 7)});
    auto& m = rig.main();
    m._lastDayPlaying = lastDay;
    m._consecutiveDaysPlaying = 2;
    m.serverWeekDayURL = rig.held(0);

    m.checkWeekDay();
    m.clearAllIntervals();
    rig.player.advanceMs(2960);
    // The guard is still set at 2960 ms although clearAllIntervals() ran; at 3020 ms it has fired
    // and cleared itself.
    EXPECT_NE(m.weekdayTimeout, nullptr);
    rig.player.advanceMs(60);
    EXPECT_EQ(m.weekdayTimeout, nullptr);

    rig.server.release();
    ASSERT_TRUE(rig.settle());
    rig.player.advanceMs(200);
    EXPECT_EQ(m._lastDayPlaying, lastDay);
    EXPECT_EQ(m._consecutiveDaysPlaying, 2);
}

}  // namespace
