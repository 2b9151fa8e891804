#pragma once

#include "platform/ext/social/FacebookAppEvent.h"

namespace platform {

class SocialService;

// Where the game logs its social app events.
class FacebookAppEvents {
public:
    explicit FacebookAppEvents(SocialService& services);

    void logEvent(const FacebookAppEvent& event);

private:
    SocialService& services_;
};

}  // namespace platform
