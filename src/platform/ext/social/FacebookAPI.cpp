/*
 * Forwards social calls to the movie's backend. The static calls find the service through the
 * current Runtime, while the others use the reference given at construction. The backend is asked
 * for on each call, so a replacement takes effect at once.
 */
#include "platform/ext/social/FacebookAPI.h"

#include "platform/ext/social/SocialBackend.h"
#include "platform/ext/social/SocialService.h"
#include "platform/player/Runtime.h"

namespace platform {

FacebookAPI::FacebookAPI(SocialService& services) : services_(services) {}

bool FacebookAPI::isSupported() {
    return Runtime::current().service<SocialService>().backend().isSupported();
}

void FacebookAPI::init(const std::string& appId) {
    service().appId_ = appId;
}

FacebookAPI& FacebookAPI::service() {
    return Runtime::current().service<SocialService>().api();
}

std::string FacebookAPI::configuredAppId() {
    return Runtime::current().settings().getString("social.appId", "");
}

bool FacebookAPI::initialiseApp(const std::string& appId, const std::string& clientToken) {
    // With both ids empty, the backend receives an empty id.
    return services_.backend().initialiseApp(appId.empty() ? appId_ : appId, clientToken);
}

FacebookAppEvents& FacebookAPI::appEvents() {
    return services_.appEvents();
}

}  // namespace platform
