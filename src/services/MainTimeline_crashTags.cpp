// Crash breadcrumbs, the previous run's native crash, and uncaught errors.
#include "core/MainTimeline.h"

#include <cstdio>

#include "core/SaveLoad.h"
#include "platform/device/Date.h"
#include "platform/device/Trace.h"
#include "platform/events/ScriptError.h"
#include "platform/ext/analytics/EventObject.h"
#include "platform/ext/analytics/Firebase.h"
#include "platform/ext/analytics/FirebaseAnalytics.h"
#include "platform/ext/crash/Exceptions.h"
#include "platform/ext/crash/FirebaseCrashlytics.h"

namespace longshot {

namespace {

// month() counts from 0, hence the + 1: a January date prints as 01. A date that is not valid
// gives fixed text instead of being formatted.
std::string dateText(double msSince1970) {
    const platform::Date date(msSince1970);
    if (!date.valid()) return "Invalid Date";
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", date.fullYear(), date.month() + 1, date.date(),
                  date.hours(), date.minutes(), date.seconds());
    return text;
}

// Keeps an absent tag as null in the crash event, so it differs from a tag that was recorded
// empty.
Value textValue(const std::optional<std::string>& text) {
    return text ? Value(*text) : Value::null();
}

}  // namespace

// The four last* fields are set before the save, so the saved tags already name the step being
// entered. If the run ends inside that step, the next one can load them.
void MainTimeline::setCrashTags(const std::string& tag) {
    lastScene = currentScene().name;
    lastFrame = std::to_string(currentFrame());
    lastFuncTag = tag;
    updateStackTrace(tag);
    SaveLoad::saveCrashTags(*this);
}

// With no trail yet, the first tag "boot" gives "null | boot", 11 bytes. A cap of 8 then cuts 3
// bytes from the front and leaves "l | boot". The newest tags survive, and a cap of 0 or less
// means no limit.
void MainTimeline::updateStackTrace(const std::string& tag) {
    std::string trail = lastStackTrace.value_or("null");
    trail += " | ";
    trail += tag;
    if (stackTraceCap > 0 && trail.size() > static_cast<std::size_t>(stackTraceCap)) {
        // The cap counts bytes, not characters; moving the cut past continuation bytes can leave
        // the trail slightly shorter than the cap.
        std::size_t cut = trail.size() - static_cast<std::size_t>(stackTraceCap);
        // Never keep half of a multi-byte character.
        while (cut < trail.size() && (static_cast<unsigned char>(trail[cut]) & 0xC0) == 0x80) ++cut;
        trail.erase(0, cut);
    }
    lastStackTrace = std::move(trail);
}

// Picks up a crash of the previous run. setCrashTags saves through the same SaveLoad tags, so this
// has to run before the first such call of a run, or that call's tags would take the place of the
// crashed run's.
void MainTimeline::exceptionTracking_init() {
    const bool supported = platform::Exceptions::isSupported();
    platform::trace("Exceptions Supported: " + std::string(supported ? "true" : "false"));
    if (!supported) return;
    platform::trace("Exceptions 1");
    auto& exceptions = platform::Exceptions::service();
    if (exceptions.hasPendingException()) {
        platform::trace("Exceptions hasPendingException");
        const auto report = exceptions.getPendingException(true).value_or(platform::ExceptionReport{});
        SaveLoad::loadCrashTags(*this);
        // Copied at once, because the next setCrashTags overwrites the last* fields while the
        // crashed* ones must last until firebase_crashEvent.
        crashedScene = lastScene;
        crashedFrame = lastFrame;
        crashedFuncTag = lastFuncTag;
        crashedStackTrace = lastStackTrace;
        platform::trace("date: " + dateText(static_cast<double>(report.timestamp)));
        platform::trace("name: " + report.name);
        platform::trace("reason: " + report.reason);
        platform::trace("report: " + report.report);
        platform::trace("crashedScene: " + platform::Trace::text(crashedScene));
        platform::trace("crashedFrame: " + platform::Trace::text(crashedFrame));
        platform::trace("crashedFuncTag: " + platform::Trace::text(crashedFuncTag));
        platform::trace("crashedStackTrace: " + platform::Trace::text(crashedStackTrace));
        unsentCrash = true;
    }
    exceptions.setUncaughtExceptionHandler();
}

// Sends the crash found by exceptionTracking_init, at most once per crash. Without Firebase
// support the flag stays set.
void MainTimeline::firebase_crashEvent() {
    if (!platform::Firebase::isSupported() || !unsentCrash) return;
    platform::FirebaseAnalytics::service().logEvent(platform::EventObject{"crash",
                                                                          {{"Scene", textValue(crashedScene)},
                                                                           {"Frame", textValue(crashedFrame)},
                                                                           {"FuncTag", textValue(crashedFuncTag)},
                                                                           {"StackTrace", textValue(crashedStackTrace)}}});
    unsentCrash = false;
    platform::trace("[CRASH EVENT HAS SENT CRASH]");
}

void MainTimeline::handleUncaughtErrors(platform::Event& /*event*/) {
    clearAllIntervals();
}

void MainTimeline::throwException() {
    throw platform::ScriptError::nullReference("throwException");
}

void MainTimeline::forceCrash() {
    platform::FirebaseCrashlytics::service().forceCrash();
}

// Fills the crashed* fields from the saved tags as exceptionTracking_init does, but leaves
// unsentCrash alone, so this call does not make firebase_crashEvent send anything.
void MainTimeline::sendStackTraceCrash() {
    SaveLoad::loadCrashTags(*this);
    crashedScene = lastScene;
    crashedFrame = lastFrame;
    crashedFuncTag = lastFuncTag;
    crashedStackTrace = lastStackTrace;
    GATracking_crashEvent("crash", "stackTrace", crashedStackTrace.value_or(""));
    platform::trace("[SIMULATED CRASH SENT]");
}

void MainTimeline::getLatencyLog() {}

}  // namespace longshot
