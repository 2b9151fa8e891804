#pragma once

#include <string>

#include "platform/device/Environment.h"
#include "platform/ext/analytics/AnalyticsBackend.h"
#include "platform/ext/analytics/JsonLinesFile.h"

namespace platform {

// Analytics on the desktop: every call is one JSON line appended to
// <dataDir>/analytics.jsonl:
//   {"t": <ms since 1970>, "kind": "event"|"screen"|"user", "name": …, "params": {…}}
// Screens carry {"screenClass": …} when one is given; users have no params.
// Names the mobile service would drop (see nameProblem) are refused with a
// log line. Supported unless settings "analytics.supported" is false.
class DesktopAnalytics : public AnalyticsBackend {
public:
    explicit DesktopAnalytics(const Environment& environment);

    bool isSupported() override { return supported_; }
    bool initialiseApp() override;
    bool setUserID(const std::string& id) override;
    bool setCurrentScreen(const std::string& name, const std::string& screenClass) override;
    bool logEvent(const EventObject& event) override;

    const JsonLinesFile& log() const { return log_; }

    // Why an event or parameter name would be dropped, or "" when it is
    // fine: 1 to 40 letters, digits and underscores starting with a letter,
    // not starting with "firebase_", "google_" or "ga_".
    static std::string nameProblem(const std::string& name);

private:
    bool write(const char* kind, const std::string& name, nlohmann::json params);

    bool supported_;
    bool initialised_ = false;
    bool earlyUseLogged_ = false;
    JsonLinesFile log_;
};

}  // namespace platform
