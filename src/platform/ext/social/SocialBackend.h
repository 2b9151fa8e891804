#pragma once

#include <string>

#include "platform/ext/social/FacebookAppEvent.h"

namespace platform {

// What does the work behind FacebookAPI: the desktop log or a test double.
class SocialBackend {
public:
    virtual ~SocialBackend();

    virtual bool isSupported() = 0;
    // The client token is a secret: never log or store it.
    virtual bool initialiseApp(const std::string& appId, const std::string& clientToken) = 0;
    virtual void logEvent(const FacebookAppEvent& event) = 0;
};

}  // namespace platform
