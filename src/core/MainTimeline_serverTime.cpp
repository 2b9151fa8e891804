// Time, weekday and version: the time service, its device-clock fall-back
// and the check of this version against the lowest allowed one.
#include <cctype>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "core/LiveGameValues.h"
#include "core/MainTimeline.h"
#include "platform/device/Date.h"
#include "platform/events/IOErrorEvent.h"
#include "platform/events/TimerEvent.h"
#include "platform/net/URLLoader.h"
#include "platform/net/URLLoaderDataFormat.h"
#include "platform/net/URLRequest.h"
#include "platform/net/Utf8.h"
#include "platform/player/Math.h"
#include "platform/time/Timer.h"
#include "platform/value/Convert.h"

namespace longshot {

using platform::URLLoader;

namespace {

// Asks a time host for the time and the weekday and hands the answers to the away compensation,
// the campaign check and the daily bonus. Both fetches take one path: drop the fetch still open,
// attach two listeners, load, start a guard timer; the answer, an error or the time-out then ends
// the fetch through endFetch. They differ in failure: a failed time fetch turns to the device
// clock, a failed weekday fetch leaves the bonus unchecked. The loader and guard members hold the
// open fetch of each kind. The version check at the end shares nothing with the fetches.
constexpr double kFetchGuardMs = 3000;
constexpr std::size_t kLoggedBodyBytes = 200;

// An answer body as the log shows it: short UTF-8 text as it is, anything else by size.
std::string shown(const std::string& body) {
    // The size is tested first, so a large body is not scanned just for the log. A valid text of
    // 200 bytes is shown; one of 201 becomes "<201 bytes>".
    if (body.size() <= kLoggedBodyBytes && platform::Utf8::isValid(body)) return body;
    return "<" + std::to_string(body.size()) + " bytes>";
}

std::string bodyOf(platform::Event& event) {
    auto* loader = event.targetAs<URLLoader>();
    // A target that is no URLLoader, or data that is no string, gives an empty body instead of an
    // error; weekdayOf turns that into no day.
    return loader && loader->data().isString() ? loader->data().asString() : std::string();
}

// Time answers outside 2020-01-01 .. 2100-01-01 (seconds since 1970) are no time.
constexpr double kEarliestServerTime = 1577836800;
// Both ends count as valid. An answer in milliseconds, such as 1700000000000, lies far above this
// limit and is refused.
constexpr double kLatestServerTime = 4102444800;

// Seconds since 1970 from a time answer; nothing unless a number in the plausible range.
std::optional<double> secondsOf(const std::string& body) {
    if (!platform::Utf8::isValid(body)) return std::nullopt;
    const double seconds = platform::Convert::stringToNumber(platform::Utf8::withoutBom(body));
    // Written as a negated range because every comparison with NaN is false: text that is no
    // number fails here too. With "< or >" tests NaN would slip through as a time.
    if (!(seconds >= kEarliestServerTime && seconds <= kLatestServerTime)) return std::nullopt;
    return seconds;
}

// Weekday 0 to 6 from a weekday answer: one integer, white space around it allowed.
std::optional<int> weekdayOf(const std::string& body) {
    if (!platform::Utf8::isValid(body)) return std::nullopt;
    std::string_view text = platform::Utf8::withoutBom(body);
    // isspace is undefined for negative values other than EOF, and char may be signed, hence the
    // cast.
    const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    // Without this test a blank answer would skip the loop below and come back as day 0.
    if (text.empty()) return std::nullopt;
    int day = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        day = day * 10 + (c - '0');
        // Tested after each digit, so day is at most 6 before the next multiplication and a long
        // run of digits cannot overflow. "05" gives 0, then 5, and is accepted; "12" gives 1, then
        // 12, and is refused. Signs and decimal points already failed the digit test.
        if (day > 6) return std::nullopt;
    }
    return day;
}

}  // namespace

// Closes a fetch from whichever side it ends. The guard comes by reference, so the caller's member
// is emptied as well. Both handlers must be the ones given to addEventListener for this loader, or
// the listeners stay attached. Pass abandon as true while the transfer may still be running, false
// once it has completed or failed.
void MainTimeline::endFetch(URLLoader* loader, FetchHandler onComplete, FetchHandler onError,
                            std::shared_ptr<platform::Timer>& guard, bool abandon) {
    if (guard) {
        guard->stop();
        guard.reset();
    }
    // On the first fetch there is no earlier loader, and the guard has been dealt with already.
    if (!loader) return;
    loader->removeEventListener(platform::Event::COMPLETE, this, onComplete);
    loader->removeEventListener(platform::IOErrorEvent::IO_ERROR, this, onError);
    // An abandoned transfer could still fail later, with nobody listening.
    if (abandon) loader->close();
}

std::shared_ptr<platform::Timer> MainTimeline::startFetchGuard(void (MainTimeline::*onTimeout)()) {
    // A Timer, not a time-out id: clearAllIntervals must not silence the guard.
    auto guard = std::make_shared<platform::Timer>(kFetchGuardMs, 1);
    // The repeat count of 1 makes the guard fire once, 3000 ms after its start, unless endFetch
    // stops it first. The caller has to keep the returned pointer in the member that it later
    // passes to endFetch.
    guard->addEventListener(platform::TimerEvent::TIMER, this, onTimeout);
    guard->start();
    return guard;
}

// ---- time --------------------------------------------------------------

void MainTimeline::loadTimeStamp() {
    setCrashTags("loadTimeStamp");
    // On the device-clock path the compensations have run by the time this returns; on the server
    // path they wait for the answer, an error or the guard.
    if (platform == "Android") loadLocalTimeStamp();
    else loadServerTimeStamp();
}

void MainTimeline::loadServerTimeStamp() {
    setCrashTags("loadServerTimeStamp");
    log("loadServerTimeStamp");
    // Without a time host there is nothing to ask: the device clock serves at once.
    if (serverTimeUrl.empty()) return loadLocalTimeStamp();
    // Time away is applied once per fetch: one still open is dropped.
    endFetch(serverTimeStampLoader.get(), &MainTimeline::onServerTimeStampLoaded,
             &MainTimeline::serverTimeStamp_ErrorHandler, timeStampTimeout, true);
    serverTimeStampLoader = std::make_shared<URLLoader>();
    serverTimeStampLoader->dataFormat = platform::URLLoaderDataFormat::BINARY;
    // Attached before load, so that no outcome of the transfer can be missed.
    serverTimeStampLoader->addEventListener(platform::Event::COMPLETE, this, &MainTimeline::onServerTimeStampLoaded);
    serverTimeStampLoader->addEventListener(platform::IOErrorEvent::IO_ERROR, this,
                                            &MainTimeline::serverTimeStamp_ErrorHandler);
    serverTimeStampLoader->load(platform::URLRequest(serverTimeUrl));
    log("loadServerTimeStamp waiting...");
    timeStampTimeout = startFetchGuard(&MainTimeline::timeStampTimedout);
}

void MainTimeline::onServerTimeStampLoaded(platform::Event& event) {
    setCrashTags("onServerTimeStampLoaded");
    // The body is copied out before endFetch lets go of the loader's listeners and the guard.
    const std::string body = bodyOf(event);
    log("serverTimeStamp loaded: " + shown(body));
    endFetch(event.targetAs<URLLoader>(), &MainTimeline::onServerTimeStampLoaded,
             &MainTimeline::serverTimeStamp_ErrorHandler, timeStampTimeout, false);
    // A completed transfer can still carry something else, such as an error page, so the text has
    // to prove to be a time before it replaces serverTimeStamp.
    const auto seconds = secondsOf(body);
    if (!seconds) {
        log("SERVER TIMESTAMP NOT A TIME");
        loadLocalTimeStamp();
        return;
    }
    // The time and its flag are set before the two calls that follow, in the same order as in
    // loadLocalTimeStamp.
    serverTimeStamp = *seconds;
    serverTimeObtained = true;
    allAwayCompensations();
    iapCampaignCheck();
}

void MainTimeline::serverTimeStamp_ErrorHandler(platform::Event& event) {
    setCrashTags("serverTimeStamp_ErrorHandler");
    log("ERROR LOADING TIMESTAMP FROM SERVER");
    endFetch(event.targetAs<URLLoader>(), &MainTimeline::onServerTimeStampLoaded,
             &MainTimeline::serverTimeStamp_ErrorHandler, timeStampTimeout, false);
    loadLocalTimeStamp();
}

void MainTimeline::timeStampTimedout() {
    setCrashTags("timeStampTimedout");
    log("SERVER TIMESTAMP TIMED OUT");
    // The event here comes from the timer, so the loader is taken from the member. The transfer is
    // still open and is closed, which keeps a late answer from running the compensations a second
    // time.
    endFetch(serverTimeStampLoader.get(), &MainTimeline::onServerTimeStampLoaded,
             &MainTimeline::serverTimeStamp_ErrorHandler, timeStampTimeout, true);
    loadLocalTimeStamp();
}

void MainTimeline::loadLocalTimeStamp() {
    setCrashTags("loadLocalTimeStamp");
    // now() counts milliseconds, serverTimeStamp whole seconds: 1700000000600 becomes 1700000000.6
    // and is rounded to 1700000001.
    serverTimeStamp = platform::Math::round(platform::Date::now() / 1000);
    // Set for the device clock too: the flag says that a time is there, not that the host supplied
    // it.
    serverTimeObtained = true;
    allAwayCompensations();
    iapCampaignCheck();
}

// ---- weekday -----------------------------------------------------------

void MainTimeline::checkWeekDay() {
    setCrashTags("checkWeekDay");
    log("checkWeekDay fired..");
    const int currentDay = platform::Date().day();
    log("checkWeekDay / currentDay: " + std::to_string(currentDay));
    log("checkWeekDay / _lastDayPlaying: " + std::to_string(_lastDayPlaying));
    // Widened to 64 bits before the subtraction, so an extreme _lastDayPlaying cannot overflow the
    // logged difference.
    log("checkWeekDay / dayDiff: " + std::to_string(int64_t(currentDay) - _lastDayPlaying));
    // The device weekday only decides whether to ask. The default of 100 from the set-up matches
    // no weekday, so a fresh state goes on to the fetch.
    if (currentDay == _lastDayPlaying) {
        log("No need to load weekday: it is the same day");
        return;
    }
    loadWeekDayServer();
}

void MainTimeline::loadWeekDayServer() {
    setCrashTags("loadWeekDayServer");
    log("loadWeekDayServer");
    // No time host at all: the daily bonus takes the device's local weekday,
    // as the service would give it. With a host, only its answer counts.
    if (serverWeekDayURL.empty()) {
        log("no time host: the weekday comes from the device clock");
        checkDailyBonus(platform::Date().day());
        return;
    }
    // Dropping the earlier fetch keeps two answers from reaching checkDailyBonus when the app is
    // activated again in quick succession.
    endFetch(serverWeekDayLoader.get(), &MainTimeline::onServerWeekDayLoaded,
             &MainTimeline::serverWeekDay_ErrorHandler, weekdayTimeout, true);
    serverWeekDayLoader = std::make_shared<URLLoader>();
    serverWeekDayLoader->dataFormat = platform::URLLoaderDataFormat::BINARY;
    serverWeekDayLoader->addEventListener(platform::Event::COMPLETE, this, &MainTimeline::onServerWeekDayLoaded);
    serverWeekDayLoader->addEventListener(platform::IOErrorEvent::IO_ERROR, this,
                                          &MainTimeline::serverWeekDay_ErrorHandler);
    serverWeekDayLoader->load(platform::URLRequest(serverWeekDayURL));
    log("loadWeekDayServer waiting...");
    weekdayTimeout = startFetchGuard(&MainTimeline::weekdayTimedout);
}

void MainTimeline::onServerWeekDayLoaded(platform::Event& event) {
    setCrashTags("onServerWeekDayLoaded");
    const std::string body = bodyOf(event);
    log("weekday loaded: " + shown(body));
    endFetch(event.targetAs<URLLoader>(), &MainTimeline::onServerWeekDayLoaded,
             &MainTimeline::serverWeekDay_ErrorHandler, weekdayTimeout, false);
    const auto day = weekdayOf(body);
    // Unlike the time, a bad weekday is not replaced by the device's. No bonus check runs, and the
    // next checkWeekDay can ask again.
    if (!day) {
        log("SERVER WEEKDAY NOT A WEEKDAY");
        return;
    }
    checkDailyBonus(*day);
}

void MainTimeline::serverWeekDay_ErrorHandler(platform::Event& event) {
    setCrashTags("serverWeekDay_ErrorHandler");
    log("ERROR LOADING WEEKDAY FROM SERVER");
    endFetch(event.targetAs<URLLoader>(), &MainTimeline::onServerWeekDayLoaded,
             &MainTimeline::serverWeekDay_ErrorHandler, weekdayTimeout, false);
}

void MainTimeline::weekdayTimedout() {
    setCrashTags("weekdayTimedout");
    log("SERVER WEEKDAY TIMED OUT");
    // Only closes the fetch; like an error, a time-out leads to no bonus check.
    endFetch(serverWeekDayLoader.get(), &MainTimeline::onServerWeekDayLoaded,
             &MainTimeline::serverWeekDay_ErrorHandler, weekdayTimeout, true);
}

// ---- version -------------------------------------------------------------

int MainTimeline::returnValueFromVersionString(const std::optional<std::string>& version) {
    // A missing version allows everything.
    return version ? LiveGameValues::versionValue(*version) : 0;
}

void MainTimeline::updateCheck() {
    setCrashTags("updateCheck");
    log("updateCheck fired!");
    const int minV = returnValueFromVersionString(minimumVersionNumber);
    const int thisV = returnValueFromVersionString(thisVersionNumber);
    // Equal versions pass. A missing minimum counts as 0. The timeline is stopped before the popup
    // opens, and both values are logged in either case.
    if (minV > thisV) {
        stop();
        genericPopup("update", 0, "");
    }
    log("thisVersion: " + std::to_string(thisV));
    log("minVersion:  " + std::to_string(minV));
}

}  // namespace longshot
