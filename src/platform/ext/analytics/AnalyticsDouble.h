#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ext/analytics/AnalyticsBackend.h"

namespace platform {

// Analytics for tests: scripted answers, and a record of what the game sent.
class AnalyticsDouble : public AnalyticsBackend {
public:
    // Script.
    bool supported = true;
    bool initialiseResult = true;
    bool logResult = true;

    // Record.
    int initialiseCalls = 0;
    std::vector<EventObject> events;
    std::vector<std::string> screens;
    std::optional<std::string> userId;

    bool isSupported() override { return supported; }
    bool initialiseApp() override;
    bool setUserID(const std::string& id) override;
    bool setCurrentScreen(const std::string& name, const std::string& screenClass) override;
    bool logEvent(const EventObject& event) override;

    // Names of the recorded events, in order.
    std::vector<std::string> eventNames() const;
};

}  // namespace platform
