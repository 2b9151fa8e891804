/*
 * Converts between calendar fields and milliseconds since 1970. Field input goes through compose,
 * which counts as if in UTC; the local constructor then corrects for the time zone, and timeClip
 * rejects what is out of range. The constructors finish with readLocal, which fills the cached
 * local fields.
 */
#include "platform/device/Date.h"

#include <cmath>
#include <cstdint>
#include <ctime>
#include <limits>

#include "platform/device/DeviceClock.h"
#include "platform/player/Runtime.h"

namespace platform {

namespace {

constexpr double kMsPerDay = 86400000.0;
constexpr double kMaxTime = 8.64e15;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Days from 1970-01-01 to the proleptic Gregorian y-m-d (m 1-12).
int64_t daysFromCivil(int64_t y, int64_t m, int64_t d) {
    // January and February count as the end of the previous year, which puts the leap day last.
    y -= m <= 2;
    // Rounds down for negative years as well, which plain integer division would not do.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 1970-01-01 gives era 4 and doe 135080, so 584388 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

// The fields as milliseconds since 1970, counted as if they were UTC.
double compose(double year, double month, double date, double hours, double minutes, double seconds, double ms) {
    for (double f : {year, month, date, hours, minutes, seconds, ms})
        if (!std::isfinite(f)) return kNaN;
    year = std::trunc(year);
    month = std::trunc(month);
    if (year >= 0 && year <= 99) year += 1900;
    // Flooring carries months both ways: month 12 becomes January of the next year, month -1
    // December of the year before.
    const double y = year + std::floor(month / 12);
    const double m = month - std::floor(month / 12) * 12;
    // Checked before the casts, so that the values fit an int64_t.
    if (std::fabs(y) > 400000) return kNaN;
    // Counts from the first of the month, so date 0 is the last day of the month before.
    const double day = double(daysFromCivil(int64_t(y), int64_t(m) + 1, 1)) + std::trunc(date) - 1;
    const double time = std::trunc(hours) * 3600000 + std::trunc(minutes) * 60000 + std::trunc(seconds) * 1000 +
                        std::trunc(ms);
    return day * kMsPerDay + time;
}

double timeClip(double t) {
    if (!std::isfinite(t) || std::fabs(t) > kMaxTime) return kNaN;
    return std::trunc(t) + 0.0;  // no -0
}

}  // namespace

Date::Date() : Date(now()) {}

Date::Date(double msSince1970) : time_(timeClip(msSince1970)) {
    readLocal();
}

Date::Date(double year, double month, double date, double hours, double minutes, double seconds,
           double milliseconds)
    : time_(kNaN) {
    const double local = compose(year, month, date, hours, minutes, seconds, milliseconds);
    // The two days of slack let through local times just outside the range whose UTC time may lie
    // inside; timeClip decides in the end.
    if (std::isfinite(local) && std::fabs(local) <= kMaxTime + 2 * kMsPerDay) {
        // Read the local wall time as UTC fields, then let mktime find the offset.
        const double wholeSeconds = std::floor(local / 1000);
        const auto secs = static_cast<std::time_t>(wholeSeconds);
        std::tm tm{};
        gmtime_r(&secs, &tm);
        // Minus one makes mktime work out itself whether daylight saving time applies.
        tm.tm_isdst = -1;
        const std::time_t utc = std::mktime(&tm);
        time_ = timeClip(double(utc) * 1000 + (local - wholeSeconds * 1000));
    }
    readLocal();
}

bool Date::valid() const {
    return !std::isnan(time_);
}

void Date::readLocal() {
    // Cleared first, so an invalid date or a failed conversion leaves every field 0.
    fields_ = {};
    if (!valid()) return;
    // Floor, not truncation, keeps milliseconds from going negative before 1970: a time of -1
    // gives second -1 and 999 milliseconds.
    const double wholeSeconds = std::floor(time_ / 1000);
    const auto secs = static_cast<std::time_t>(wholeSeconds);
    std::tm tm{};
    if (!localtime_r(&secs, &tm)) return;
    fields_.year = tm.tm_year + 1900;
    fields_.month = tm.tm_mon;
    fields_.date = tm.tm_mday;
    fields_.day = tm.tm_wday;
    fields_.hours = tm.tm_hour;
    fields_.minutes = tm.tm_min;
    fields_.seconds = tm.tm_sec;
    fields_.milliseconds = static_cast<int>(time_ - wholeSeconds * 1000);
}

double Date::UTC(double year, double month, double date, double hours, double minutes, double seconds,
                 double milliseconds) {
    return timeClip(compose(year, month, date, hours, minutes, seconds, milliseconds));
}

// Without a current movie there is no DeviceClock service to ask, so the system time is used
// directly.
double Date::now() {
    if (Runtime* rt = Runtime::currentOrNull()) return rt->service<DeviceClock>().nowMs();
    return DeviceClock::systemNowMs();
}

}  // namespace platform
