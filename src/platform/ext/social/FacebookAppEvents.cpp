/*
 * Passes each event straight to the backend the service holds at that moment, and keeps none
 * itself.
 */
#include "platform/ext/social/FacebookAppEvents.h"

#include "platform/ext/social/SocialBackend.h"
#include "platform/ext/social/SocialService.h"

namespace platform {

FacebookAppEvents::FacebookAppEvents(SocialService& services) : services_(services) {}

void FacebookAppEvents::logEvent(const FacebookAppEvent& event) {
    services_.backend().logEvent(event);
}

}  // namespace platform
