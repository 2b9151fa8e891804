/*
 * Records calls in order and answers from the script; a refused initialisation is recorded too.
 */
#include "platform/ext/social/SocialDouble.h"

namespace platform {

bool SocialDouble::initialiseApp(const std::string& appId, const std::string&) {
    initialisedWith.push_back(appId);
    return initialiseResult;
}

void SocialDouble::logEvent(const FacebookAppEvent& event) {
    events.push_back(event);
}

}  // namespace platform
