#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/NaN.h"
#include "classes/LatencyChecker.h"
#include "platform/events/EventDispatcher.h"
#include "platform/value/Value.h"

namespace longshot {

// Named wall-clock latency measurements in milliseconds. A measurement that
// takes longer than latency_alert_limit raises "LATENCY" and is logged; with
// the limit left at NaN nothing ever is.
class PerformanceHub : public platform::EventDispatcher {
public:
    static constexpr const char* EVENT_ALERT_LATENCY = "LATENCY";

    PerformanceHub();

    // Starts, or restarts, the measurement of that name.
    void startLatencyCheck(const std::string& id);
    void finishLatencyCheck(const std::string& id);
    // The last finished duration of that name, or NaN.
    double getProcessTime(const std::string& id) const;
    void dispatchLatencyAlert();
    void logLatencyAlert(const std::string& id, double time);
    // Records {id, time} of the alerts.
    platform::Value getLatencyLog() const { return latency_log; }

    double latency_alert_limit = NaN;
    platform::Value latency_log = platform::Value::array();
    std::vector<std::shared_ptr<LatencyChecker>> latency_checker_array;
};

}  // namespace longshot
