#pragma once

#include <string>
#include <vector>

#include "platform/ext/social/SocialBackend.h"

namespace platform {

// Social app events for tests: scripted answers, and a record of the calls.
class SocialDouble : public SocialBackend {
public:
    // Script.
    bool supported = true;
    bool initialiseResult = true;

    // Record: the app id of each initialiseApp call, and every event.
    std::vector<std::string> initialisedWith;
    std::vector<FacebookAppEvent> events;

    bool isSupported() override { return supported; }
    bool initialiseApp(const std::string& appId, const std::string& clientToken) override;
    void logEvent(const FacebookAppEvent& event) override;
};

}  // namespace platform
