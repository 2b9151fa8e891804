/*
 * Takes two clock readings and keeps their difference; the limit is only stored here, and nothing
 * in these methods compares the result with it.
 */
#include "classes/LatencyChecker.h"

#include <utility>

#include "platform/device/Date.h"

namespace longshot {

LatencyChecker::LatencyChecker(std::string id_, double limit) : latency_alert_limit(limit), id(std::move(id_)) {}

void LatencyChecker::setStartTime() {
    start_msec = platform::Date::now();
}

void LatencyChecker::finishLatencyCheck() {
    end_msec = platform::Date::now();
    // start_msec stays set, so a second finish measures from the same start again.
    processTime = end_msec - start_msec;
}

void LatencyChecker::dispatchAlert(const std::string& /*text*/) {
    platform::Event alert(EVENT_ALERT_LATENCY);
    dispatchEvent(alert);
}

}  // namespace longshot
