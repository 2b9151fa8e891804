/*
 * Checks the game's small helpers by driving a launched game through GameTestPlayer and calling
 * methods on its MainTimeline. Tests of plain text and sums need only launch(), while those that
 * need the shop catalogue, the game clock or the player bar go on to the hub with runToHub().
 * Inputs are written straight into MainTimeline fields such as iAPArray, dprogressArray or money,
 * and results are read from return values, captured trace lines or the screen. Each test builds
 * its own player, so state set in one does not reach the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "core/MainTimeline.h"
#include "platform/device/Date.h"
#include "platform/device/DeviceClock.h"
#include "platform/events/Event.h"
#include "platform/events/TimerEvent.h"
#include "platform/time/Scheduler.h"
#include "platform/time/Timer.h"
#include "platform/time/TimerFunctions.h"
#include "platform/value/ValueArray.h"
#include "platform/value/ValueObject.h"
#include "shell/playerBar_117.h"
#include "support/GameTestPlayer.h"
#include "support/TraceCapture.h"

namespace {

using longshot::MainTimeline;
using platform::Value;
using testing_support::GameTestPlayer;

// The id is a Value and not a string, so a list can mix number and string ids.
Value record(const Value& id) { return Value::object({{"id", id}, {"price", 1}}); }

}  // namespace

TEST(UtilitiesText, TimeStringsOfSecondCounts) {
    struct Row {
        int seconds;
        const char* text;
    };
    // Hours appear only when they are not zero and never roll over into days: 86400 gives "24h 0m
    // 0s". Division truncates toward zero, so a negative count carries its sign in each part:
    // -3725 is -1 hour with -125 left, which is -2 minutes and -5 seconds.
    const std::vector<Row> rows = {
        {0, "0m 0s"},          {59, "0m 59s"},       {60, "1m 0s"},          {125, "2m 5s"},
        {3599, "59m 59s"},     {3600, "1h 0m 0s"},   {3725, "1h 2m 5s"},     {86399, "23h 59m 59s"},
        {86400, "24h 0m 0s"},  {360000, "100h 0m 0s"}, {-5, "0m -5s"},       {-3725, "-1h -2m -5s"},
    };
    GameTestPlayer p;
    p.launch();
    for (const Row& row : rows) EXPECT_EQ(p.main().getTimeString(row.seconds), row.text) << row.seconds;
    EXPECT_EQ(p.main().lastFuncTag, "getTimeString");
}

TEST(UtilitiesText, TransactionIdIsShiftedTimeDashUnsignedDraw) {
    GameTestPlayer p;
    p.launch();
    const double fixed = 1781234567891;
    p.runtime().service<platform::DeviceClock>().setFixedTime(fixed);
    const platform::Date local(fixed);
    // The local clock fields are read back as if they were UTC, so the expected number differs
    // from the fixed time by the machine's zone offset. Computing it here keeps the test
    // independent of the time zone it runs in.
    const double shifted = platform::Date::UTC(local.fullYear(), local.month(), local.date(), local.hours(),
                                               local.minutes(), local.seconds(), local.milliseconds());
    const std::regex form("([0-9]+)-([0-9]+)");
    for (int i = 0; i < 50; ++i) {
        const std::string id = p.main().generateRandomNumberFromDate();
        std::smatch parts;
        ASSERT_TRUE(std::regex_match(id, parts, form)) << id;
        EXPECT_EQ(std::stod(parts[1].str()), shifted) << id;
        const std::string draw = parts[2].str();
        // The draw is a plain decimal without leading zeros, and the next check keeps it within 32
        // unsigned bits. A signed draw could put a second dash into the id and fail the pattern
        // above.
        EXPECT_TRUE(draw == "0" || draw[0] != '0') << id;
        EXPECT_LE(std::stoull(draw), 4294967295ull) << id;
    }
}

TEST(UtilitiesText, TotalMemoryGoesToTheTraceInKilobytes) {
    GameTestPlayer p;
    p.launch();
    // Capturing starts after launch, so trace lines written while the game starts do not count
    // toward the single line expected.
    testing_support::TraceCapture trace;
    p.main().showTotalMemory();
    ASSERT_EQ(trace.lines.size(), 1u);
    EXPECT_TRUE(std::regex_match(trace.lines[0], std::regex("TOTAL SYSTEM MEMORY[0-9]+(\\.[0-9]+)?")))
        << trace.lines[0];
}

TEST(UtilitiesLookup, FirstAndLastMatchByIdOrMinusOne) {
    struct Row {
        Value list;
        const char* id;
        int first, last;
    };
    const Value abb = Value::array({record("A"), record("B"), record("B")});
    // The two lookups differ only when an id repeats: for "B" the first gives 1 and the last gives
    // 2. In the final row the number 7 matches the text "7", and the entry without an id is passed
    // over but still takes up index 1. An empty or null list gives -1.
    const std::vector<Row> rows = {
        {abb, "A", 0, 0},
        {abb, "B", 1, 2},
        {abb, "C", -1, -1},
        {abb, "", -1, -1},
        {Value::array(), "A", -1, -1},
        {Value::null(), "A", -1, -1},
        {Value::array({record(7), Value::object({{"name", "x"}}), record("7")}), "7", 0, 2},
    };
    GameTestPlayer p;
    p.launch();
    MainTimeline& m = p.main();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(m.findObjectIndex(rows[i].list, rows[i].id), rows[i].first) << "row " << i;
        EXPECT_EQ(m.findObjectIndexInArray(rows[i].list, rows[i].id), rows[i].last) << "row " << i;
    }
}

TEST(UtilitiesLookup, StoreBadgesSkipProductsMissingFromTheStoreList) {
    GameTestPlayer::Options o;
    o.dev = true;
    GameTestPlayer p(o);
    p.runToHub();
    MainTimeline& m = p.main();
    const std::string first = m.iAPProduct1.get("id").toString();
    const std::string second = m.iAPProduct2.get("id").toString();
    auto entry = [](const std::string& id, double price) { return Value::object({{"id", id}, {"price", price}}); };

    m.iAPArray = Value::array({entry(first, 1.0), entry(second, 4.0)});
    EXPECT_NE(m.iap_value_extra(second), "") << "both listed: a badge";
    // Kept from the successful call, because the skipped lookups below must not overwrite it.
    const double baseline = m.goldPerCurrency_baseline;

    testing_support::TraceCapture trace;
    EXPECT_EQ(m.iap_value_extra("com.example.unknown"), "") << "not in the catalogue";
    m.iAPArray = Value::array({entry(first, 1.0)});
    EXPECT_EQ(m.iap_value_extra(second), "") << "not in the store list";
    // The product asked for is listed this time, but the first gold product, whose gold per unit
    // of currency is the yardstick, is not.
    m.iAPArray = Value::array({entry(second, 4.0)});
    EXPECT_EQ(m.iap_value_extra(second), "") << "no baseline product in the store list";
    EXPECT_EQ(m.goldPerCurrency_baseline, baseline) << "the baseline is left as it was";
    EXPECT_GE(trace.lines.size(), 3u) << "each skip is logged in developer mode";
}

TEST(UtilitiesProgress, SumOfTheThreeCityDealers) {
    GameTestPlayer p;
    p.launch();
    MainTimeline& m = p.main();
    // Only the first three entries count: 3 + 2 + 1 = 6 here, and 10 + 0 + 25 = 35 below, where
    // the 99 is ignored.
    m.dprogressArray = Value::array({3, 2, 1, 1, 0, 0});
    EXPECT_EQ(m.getTotalProgress(), 6);
    m.dprogressArray = Value::array({10, 0, 25, 99});
    EXPECT_EQ(m.getTotalProgress(), 35);
}

TEST(UtilitiesTimers, ClearAllIntervalsCancelsEveryPendingIdButNotTimers) {
    GameTestPlayer p;
    p.runToHub();
    MainTimeline& m = p.main();
    int timeouts = 0, intervals = 0, ticks = 0, later = 0;
    platform::setTimeout([&] { ++timeouts; }, 20);
    // Due well inside the 6000 ms advanced below, so a timeout that survived the call would be
    // counted.
    platform::setTimeout([&] { ++timeouts; }, 5000);
    platform::setInterval([&] { ++intervals; }, 40);
    auto timer = std::make_shared<platform::Timer>(100);
    timer->addEventListener(platform::TimerEvent::TIMER, platform::Listener([&](platform::Event&) { ++ticks; }));
    timer->start();
    const int clockTicksBefore = m.myTimer ? m.myTimer->currentCount() : 0;

    m.clearAllIntervals();
    auto& scheduler = p.runtime().scheduler();
    // Ids are handed out in rising order, so the one just below this new id marks the upper end of
    // those in use at the call. Checking from 1 up to it covers the timeouts and the interval set
    // above.
    const unsigned next = platform::setTimeout([&] { ++later; }, 60);
    const unsigned dummy = next - 1;
    for (unsigned id = 1; id <= dummy; ++id) EXPECT_FALSE(scheduler.isPending(id)) << "id " << id;

    p.advanceMs(6000);
    EXPECT_EQ(timeouts, 0);
    EXPECT_EQ(intervals, 0);
    EXPECT_EQ(later, 1) << "only what was pending at the call is cancelled";
    // A 100 ms timer would tick 60 times in 6000 ms; 55 leaves room for rounding to frames.
    EXPECT_GE(ticks, 55) << "Timers keep running";
    if (m.myTimer) {
        EXPECT_GT(m.myTimer->currentCount(), clockTicksBefore) << "the game clock keeps running";
    }
    EXPECT_FALSE(scheduler.isPending(dummy));
}

TEST(UtilitiesPlayerBar, RefreshedOnlyWhileOnScreen) {
    GameTestPlayer p;
    p.runToHub();
    MainTimeline& m = p.main();
    auto* bar = dynamic_cast<longshot::playerBar_117*>(m.player_bar.get());
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->money_txt);
    const std::string shown = bar->money_txt->text();
    // Changing the field alone does not touch the text, so the bar shows a stale amount until
    // updatePlayerBar() writes it.
    m.money += 4321;

    m.playerBarOnScreen = false;
    m.updatePlayerBar();
    EXPECT_EQ(bar->money_txt->text(), shown) << "an off-screen bar is left alone";

    m.playerBarOnScreen = true;
    m.updatePlayerBar();
    EXPECT_EQ(bar->money_txt->text(), std::to_string(m.money));
}
