#pragma once

#include <string>

#include "core/NaN.h"
#include "platform/events/EventDispatcher.h"

namespace longshot {

// One named wall-clock measurement of the latency monitor, in milliseconds.
class LatencyChecker : public platform::EventDispatcher {
public:
    static constexpr const char* EVENT_ALERT_LATENCY = "LATENCY";

    LatencyChecker(std::string id, double limit = NaN);

    // Restarts the measurement now.
    void setStartTime();
    // Ends it now: processTime counts from the last start (NaN when never started).
    void finishLatencyCheck();
    void dispatchAlert(const std::string& text = "");

    double latency_alert_limit;
    double start_msec = NaN;
    double end_msec = NaN;
    std::string id;
    double processTime = NaN;
};

}  // namespace longshot
