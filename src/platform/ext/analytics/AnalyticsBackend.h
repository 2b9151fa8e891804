#pragma once

#include <string>

#include "platform/ext/analytics/EventObject.h"

namespace platform {

// What does the work behind Firebase analytics: the desktop log or a test double.
class AnalyticsBackend {
public:
    virtual ~AnalyticsBackend();

    virtual bool isSupported() = 0;
    virtual bool initialiseApp() = 0;
    virtual bool setUserID(const std::string& id) = 0;
    virtual bool setCurrentScreen(const std::string& name, const std::string& screenClass) = 0;
    virtual bool logEvent(const EventObject& event) = 0;
};

}  // namespace platform
