/*
 * Checks Date against known counts of milliseconds since 1970 in UTC, in both directions: fields
 * to time and time to fields. The local tests set a time zone for each case through TimeZone, so
 * the results don't depend on the machine's own zone. Fields are compared as one line of text made
 * by fieldsOf and show, so a failure prints the whole date.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/Date.h"

using namespace platform;

namespace {

// Sets TZ (POSIX rules, no zone files needed) for the scope.
class TimeZone {
public:
    // The old value is copied into a string because the pointer from getenv may not survive the
    // setenv call. The C library picks up the new zone at tzset.
    explicit TimeZone(const char* tz) {
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", tz, 1);
        tzset();
    }
    ~TimeZone() {
        // An absent TZ is removed again rather than set to an empty text, because the C library
        // treats the two differently.
        if (old_) setenv("TZ", old_->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }
    // A copy would restore TZ a second time, perhaps over a zone set since then.
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

private:
    std::optional<std::string> old_;
};

// Five hours behind UTC, and four from the second Sunday of March to the first Sunday of November.
constexpr const char* kNewYork = "EST5EDT,M3.2.0,M11.1.0";

// Months and weekdays count from 0, with Sunday as day 0, so Thursday 1 January 1970 has month 0,
// date 1 and day 4.
struct Fields {
    int year, month, date, day, hours, minutes, seconds, ms;
    bool operator==(const Fields&) const = default;
};

Fields fieldsOf(const Date& d) {
    return {d.fullYear(), d.month(), d.date(), d.day(), d.hours(), d.minutes(), d.seconds(), d.milliseconds()};
}

std::string show(const Fields& f) {
    return std::to_string(f.year) + "-" + std::to_string(f.month) + "-" + std::to_string(f.date) + " d" +
           std::to_string(f.day) + " " + std::to_string(f.hours) + ":" + std::to_string(f.minutes) + ":" +
           std::to_string(f.seconds) + "." + std::to_string(f.ms);
}

TEST(DateUtc, FieldsToMilliseconds) {
    struct Case {
        std::vector<double> args;  // year, month, date, hours, minutes, seconds, ms
        double expected;
    };
    // Fields out of range carry into the next larger one: hour 25 with -1000 ms on 1 January 2020
    // is 00:59:59 on 2 January. Fractions are cut from each field first, so 2020.9, 0.7, 1.9 is 1
    // January 2020. The last valid time is 8.64e15, and one millisecond more gives NaN.
    const std::vector<Case> cases = {
        {{1970, 0, 1}, 0},
        {{2000, 0, 1}, 946684800000},
        {{2020, 1, 29, 12, 30, 15, 250}, 1582979415250},
        {{1969, 11, 31, 23, 59, 59, 999}, -1},
        {{1900, 0, 1}, -2208988800000},
        {{1600, 2, 1}, -11670912000000},
        {{2038, 0, 19, 3, 14, 8}, 2147483648000},
        {{2019, 12, 1}, 1577836800000},          // month 12 is next January
        {{2020, -1, 1}, 1575158400000},          // month -1 is last December
        {{2021, 1, 29}, 1614556800000},          // Feb 29 of a common year is Mar 1
        {{2020, 0, 0}, 1577750400000},           // day 0 is the last of the previous month
        {{2020, 0, 1, 25, 0, 0, -1000}, 1577926799000},
        {{99, 0, 1}, 915148800000},              // years 0-99 are 1900-1999
        {{2020.9, 0.7, 1.9, 0, 0, 0, 0.9}, 1577836800000},
        {{275760, 8, 13}, 8.64e15},
        {{275760, 8, 13, 0, 0, 0, 1}, std::nan("")},
        {{2020, std::nan(""), 1}, std::nan("")},
        {{std::numeric_limits<double>::infinity(), 0, 1}, std::nan("")},
    };
    for (const Case& c : cases) {
        std::vector<double> a = c.args;
        // Time fields left out become 0. A date left out must be 1 instead, since date 0 is the
        // last day of the month before.
        a.resize(7, 0);
        if (c.args.size() < 3) a[2] = 1;
        const double got = Date::UTC(a[0], a[1], a[2], a[3], a[4], a[5], a[6]);
        // NaN is not equal to itself, so an equality check could not pass for these rows.
        if (std::isnan(c.expected)) EXPECT_TRUE(std::isnan(got)) << c.args[0] << " got " << got;
        else EXPECT_EQ(got, c.expected) << c.args[0] << "-" << c.args[1] << "-" << c.args[2];
    }
}

TEST(DateLocal, FieldsFollowTheTimeZone) {
    struct Case {
        const char* tz;
        double time;
        Fields expected;
    };
    // POSIX zones count westwards: "XYZ-2" is two hours ahead of UTC, so time 0 reads 02:00, and
    // "XYZ5" is five behind, so it reads 19:00 on 31 December. Negative times round down, so -1 is
    // the last millisecond of 1969.
    const std::vector<Case> cases = {
        {"UTC0", 0, {1970, 0, 1, 4, 0, 0, 0, 0}},
        {"UTC0", -1, {1969, 11, 31, 3, 23, 59, 59, 999}},
        {"UTC0", 1582979415250, {2020, 1, 29, 6, 12, 30, 15, 250}},
        {"XYZ-2", 0, {1970, 0, 1, 4, 2, 0, 0, 0}},
        {"XYZ5", 0, {1969, 11, 31, 3, 19, 0, 0, 0}},
        {"XYZ-5:30", 1577836800000 - 1, {2020, 0, 1, 3, 5, 29, 59, 999}},
        {kNewYork, 1625414400000, {2021, 6, 4, 0, 12, 0, 0, 0}},   // 16:00Z in summer: EDT
        {kNewYork, 1610730000000, {2021, 0, 15, 5, 12, 0, 0, 0}},  // 17:00Z in winter: EST
        {"UTC0", 1234.9, {1970, 0, 1, 4, 0, 0, 1, 234}},
    };
    for (const Case& c : cases) {
        TimeZone zone(c.tz);
        const Date d(c.time);
        EXPECT_EQ(show(fieldsOf(d)), show(c.expected)) << c.tz << " " << c.time;
    }
}

TEST(DateLocal, ConstructorReadsLocalFieldsAndRoundTrips) {
    struct Case {
        const char* tz;
        std::vector<double> args;  // year, month, date, hours, minutes, seconds, ms
        double expected;
    };
    // The fields are read as local time: noon on 4 July in New York is 16:00 UTC, but noon on 15
    // January is 17:00 UTC.
    const std::vector<Case> cases = {
        {"UTC0", {2020, 1, 29, 12, 30, 15, 250}, 1582979415250},
        {"XYZ-2", {1970, 0, 1, 2}, 0},
        {"XYZ5", {1969, 11, 31, 19}, 0},
        {kNewYork, {2021, 6, 4, 12}, 1625414400000},
        {kNewYork, {2021, 0, 15, 12}, 1610730000000},
        {kNewYork, {2021, 0, 32, 12}, 1612198800000},           // Jan 32 is Feb 1
        {kNewYork, {2021, 0, 15, 12, 0, 0, 1500}, 1610730001500},
        {"UTC0", {1969, 11, 31, 23, 59, 59, 999}, -1},
        {"UTC0", {99, 0, 1}, 915148800000},
    };
    for (const Case& c : cases) {
        TimeZone zone(c.tz);
        std::vector<double> a = c.args;
        a.resize(7, 0);
        if (c.args.size() < 3) a[2] = 1;
        const Date d(a[0], a[1], a[2], a[3], a[4], a[5], a[6]);
        EXPECT_EQ(d.getTime(), c.expected) << c.tz << " " << c.args[0] << "-" << c.args[1] << "-" << c.args[2];
        // A date rebuilt from the time alone must show the same fields as the one built from
        // fields.
        EXPECT_EQ(show(fieldsOf(Date(d.getTime()))), show(fieldsOf(d)));
    }
}

TEST(DateLocal, InvalidTimesHaveNaNAndZeroFields) {
    TimeZone zone("UTC0");
    // Doubles still hold every whole number at this size, so adding 1 to 8.64e15 really goes past
    // the limit.
    for (double t : {std::nan(""), std::numeric_limits<double>::infinity(), 8.64e15 + 1, -8.64e15 - 1}) {
        const Date d(t);
        EXPECT_FALSE(d.valid()) << t;
        EXPECT_TRUE(std::isnan(d.getTime())) << t;
        EXPECT_EQ(show(fieldsOf(d)), show({0, 0, 0, 0, 0, 0, 0, 0})) << t;
    }
    // The limit itself is still valid, but a single NaN field makes the whole date invalid.
    EXPECT_TRUE(Date(-8.64e15).valid());
    EXPECT_FALSE(Date(2020, std::nan("")).valid());
}

}  // namespace
