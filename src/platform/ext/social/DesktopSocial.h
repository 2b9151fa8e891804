#pragma once

#include <string>

#include "platform/device/Environment.h"
#include "platform/ext/analytics/JsonLinesFile.h"
#include "platform/ext/social/SocialBackend.h"

namespace platform {

// Social app events on the desktop: one JSON line per event appended to
// <dataDir>/social-events.jsonl:
//   {"t": <ms since 1970>, "name": …, "valueToSum": … (when set), "params": {…}}
// Supported unless settings "social.supported" is false. Initialising needs
// a non-empty app id; neither the id nor the token is written anywhere.
class DesktopSocial : public SocialBackend {
public:
    explicit DesktopSocial(const Environment& environment);

    bool isSupported() override { return supported_; }
    bool initialiseApp(const std::string& appId, const std::string& clientToken) override;
    void logEvent(const FacebookAppEvent& event) override;

    bool initialised() const { return initialised_; }
    const JsonLinesFile& log() const { return log_; }

private:
    bool supported_;
    bool initialised_ = false;
    bool earlyUseLogged_ = false;
    JsonLinesFile log_;
};

}  // namespace platform
