/*
 * Answers analytics calls from scripted results and records what it was sent, even when the
 * scripted answer is false. Names are not checked.
 */
#include "platform/ext/analytics/AnalyticsDouble.h"

namespace platform {

bool AnalyticsDouble::initialiseApp() {
    ++initialiseCalls;
    return initialiseResult;
}

bool AnalyticsDouble::setUserID(const std::string& id) {
    // Only the latest id is kept, while screens and events accumulate.
    userId = id;
    return logResult;
}

bool AnalyticsDouble::setCurrentScreen(const std::string& name, const std::string&) {
    screens.push_back(name);
    return logResult;
}

bool AnalyticsDouble::logEvent(const EventObject& event) {
    events.push_back(event);
    return logResult;
}

std::vector<std::string> AnalyticsDouble::eventNames() const {
    std::vector<std::string> names;
    for (const EventObject& e : events) names.push_back(e.name);
    return names;
}

}  // namespace platform
