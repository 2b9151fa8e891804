/*
 * Feeds FrameStats made-up start, end and CPU times and checks what it derives from them:
 * summaries of work, CPU time and the interval between starts, the slowest frames by film, and the
 * printed report. The tests read no clock, so the expected numbers can be worked out by hand.
 * Later tests tag frames with a film or add more frames than are kept.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "app/FrameStats.h"

namespace {

using platform::FrameStats;

TEST(FrameStats, SummariesAreNearestRankOverTheFrames) {
    FrameStats stats;
    EXPECT_EQ(stats.work().count, 0u);
    // Twenty frames started 20 ms apart, the last one late; work 1..20 ms.
    double start = 0;
    for (int i = 1; i <= 20; ++i) {
        // Frames 1 to 19 start at 20 to 380 ms and frame 20 at 435, which gives eighteen intervals
        // of 20 and one of 55.
        start += i == 20 ? 55 : 20;
        stats.add(start, start + i, i / 2.0);
    }
    const FrameStats::Summary work = stats.work();
    EXPECT_EQ(work.count, 20u);
    // An even count takes the mean of the two middle values, (10 + 11) / 2. The 95th percentile
    // takes a whole rank: 0.95 * 20 is the 19th value. For 19 intervals, 18.05 rounds up to rank
    // 19, so the report below shows 55 as their p95.
    EXPECT_DOUBLE_EQ(work.median, 10.5);
    EXPECT_DOUBLE_EQ(work.p95, 19);
    EXPECT_DOUBLE_EQ(work.max, 20);
    EXPECT_DOUBLE_EQ(stats.cpu().max, 10);
    // Intervals between starts: one fewer than the frames.
    const FrameStats::Summary interval = stats.interval();
    EXPECT_EQ(interval.count, 19u);
    EXPECT_DOUBLE_EQ(interval.median, 20);
    EXPECT_DOUBLE_EQ(interval.max, 55);

    std::ostringstream out;
    stats.print(out);
    EXPECT_EQ(out.str(),
              "frame work ms: count 20, median 10.50, p95 19.00, max 20.00\n"
              "frame work, main thread CPU ms: count 20, median 5.25, p95 9.50, max 10.00\n"
              "frame interval ms: count 19, median 20.00, p95 55.00, max 55.00\n"
              "worst frames, main thread CPU ms (work ms): 10.00 (20.00), 9.50 (19.00), 9.00 (18.00), 8.50 (17.00), "
              "8.00 (16.00), 7.50 (15.00), 7.00 (14.00), 6.50 (13.00)\n");
}

TEST(FrameStats, EachFilmKeepsItsWorstFramesWithTheirFilmFrames) {
    FrameStats stats;
    // The hub, then a film of 100 frames whose frame 50 and 3 are slow, then
    // the hub again with one slow frame.
    double start = 0;
    auto frame = [&](const char* film, int at, double cpu) {
        stats.add(start, start + cpu + 1, cpu, {film, at});
        start += 20;
    };
    for (int i = 0; i < 10; ++i) frame("main", 43, 1);
    // Apart from the two slow ones, frames cost 2.0 to 2.6 ms by f % 7. Fourteen of them tie at
    // 2.6, more than there are places left, so the checks below look at their times and not at
    // their frame numbers.
    for (int f = 1; f <= 100; ++f) frame("cutscene", f, f == 50 ? 30 : f == 3 ? 12 : 2 + f % 7 * 0.1);
    // This joins the record that the first ten frames opened, so worst() still has two entries.
    frame("main", 43, 9);

    ASSERT_EQ(stats.worst().size(), 2u);
    EXPECT_EQ(stats.worst()[0].film, "main") << "films in the order first shown";
    const std::vector<FrameStats::Worst>& film = stats.worst()[1].worst;
    ASSERT_EQ(film.size(), FrameStats::kWorstKept);
    EXPECT_EQ(film[0].frame, 50);
    EXPECT_DOUBLE_EQ(film[0].cpuMs, 30);
    EXPECT_DOUBLE_EQ(film[0].workMs, 31);
    EXPECT_EQ(film[1].frame, 3);
    for (size_t i = 2; i < film.size(); ++i) {
        EXPECT_DOUBLE_EQ(film[i].cpuMs, 2.6) << "the next slowest, each film frame six of seven";
        EXPECT_LE(film[i].cpuMs, film[i - 1].cpuMs);
    }
    std::ostringstream out;
    stats.print(out);
    EXPECT_NE(out.str().find("worst main frames, main thread CPU ms (work ms): 9.00 (10.00) at 43, 1.00 (2.00) at 43"),
              std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("worst cutscene frames, main thread CPU ms (work ms): 30.00 (31.00) at 50, "
                             "12.00 (13.00) at 3, 2.60 (3.60) at "),
              std::string::npos)
        << out.str();
}

TEST(FrameStats, OnlyTheLatestFramesAreKept) {
    FrameStats stats;
    const size_t kept = FrameStats::kKeptFrames;
    // A slow first stretch, then twice the kept number of quick frames.
    double start = 0;
    for (size_t i = 0; i < 3 * kept; ++i, start += 20) {
        // Quick frames alternate between 1 and 2 ms. The median of 1.5 needs an even kKeptFrames,
        // with as many of one as of the other.
        const double work = i < kept ? 15 : 1 + double(i % 2);
        stats.add(start, start + work, work);
    }
    EXPECT_EQ(stats.count(), kept);
    const FrameStats::Summary work = stats.work();
    EXPECT_EQ(work.count, kept);
    EXPECT_DOUBLE_EQ(work.max, 2) << "the slow frames are no longer among the kept ones";
    EXPECT_DOUBLE_EQ(work.median, 1.5);
    // Not one fewer here: the oldest kept frame also has an interval, measured from a frame that
    // is itself no longer kept.
    EXPECT_EQ(stats.interval().count, kept);
    EXPECT_DOUBLE_EQ(stats.interval().max, 20);

    // A window without --frame-stats keeps none.
    FrameStats off(false);
    for (int i = 0; i < 100; ++i) off.add(i * 20, i * 20 + 1, 1);
    EXPECT_EQ(off.count(), 0u);
    EXPECT_EQ(off.interval().count, 0u);
}

}  // namespace
