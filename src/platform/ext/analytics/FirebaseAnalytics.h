#pragma once

#include <string>

#include "platform/ext/analytics/EventObject.h"

namespace platform {

class AnalyticsService;

// Analytics calls of the game. Each returns false when the call was refused
// (service unsupported, or a name the service drops).
class FirebaseAnalytics {
public:
    explicit FirebaseAnalytics(AnalyticsService& services);

    static FirebaseAnalytics& service();

    bool setUserID(const std::string& id);
    bool setCurrentScreen(const std::string& name, const std::string& screenClass = "");
    bool logEvent(const EventObject& event);

private:
    AnalyticsService& services_;
};

}  // namespace platform
