/*
 * Keeps one checker per name, made on the first start and reused by later ones. A finish lets the
 * checker compute its duration, then compares that with the hub's own limit, and a longer one
 * raises the event and adds a log record.
 */
#include "classes/PerformanceHub.h"

namespace longshot {

PerformanceHub::PerformanceHub() = default;

void PerformanceHub::startLatencyCheck(const std::string& id) {
    std::shared_ptr<LatencyChecker> checker;
    // There is no break, so the last checker with this name would win if the public array held
    // duplicates.
    for (const auto& candidate : latency_checker_array)
        if (candidate->id == id) checker = candidate;
    if (!checker) {
        checker = std::make_shared<LatencyChecker>(id, latency_alert_limit);
        latency_checker_array.push_back(checker);
    }
    checker->setStartTime();
}

void PerformanceHub::finishLatencyCheck(const std::string& id) {
    // By index: an alert listener may start a new measurement.
    for (std::size_t i = 0; i < latency_checker_array.size(); ++i) {
        // The copied pointer keeps the checker alive even if a listener's new measurement makes
        // the vector reallocate.
        const std::shared_ptr<LatencyChecker> checker = latency_checker_array[i];
        if (checker->id != id) continue;
        checker->finishLatencyCheck();
        // The comparison is strict: with a limit of 200, a time of 200 passes and 201 alerts.
        if (latency_alert_limit < checker->processTime) {
            // Listeners run before the record is pushed, so they don't find this alert in the log
            // yet.
            dispatchLatencyAlert();
            logLatencyAlert(id, checker->processTime);
        }
    }
}

double PerformanceHub::getProcessTime(const std::string& id) const {
    for (const auto& checker : latency_checker_array)
        if (checker->id == id) return checker->processTime;
    return NaN;
}

void PerformanceHub::dispatchLatencyAlert() {
    platform::Event alert(EVENT_ALERT_LATENCY);
    dispatchEvent(alert);
}

void PerformanceHub::logLatencyAlert(const std::string& id, double time) {
    latency_log.push(platform::Value::object({{"id", id}, {"time", time}}));
}

}  // namespace longshot
