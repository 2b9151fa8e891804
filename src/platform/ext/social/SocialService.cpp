/*
 * Owns the social front objects and makes the desktop backend only when one is first needed, so a
 * double set earlier keeps it from being made.
 */
#include "platform/ext/social/SocialService.h"

#include "platform/ext/social/DesktopSocial.h"
#include "platform/ext/social/FacebookAPI.h"
#include "platform/ext/social/FacebookAppEvents.h"
#include "platform/player/Runtime.h"

namespace platform {

SocialService::SocialService(Runtime& runtime)
    : runtime_(runtime),
      api_(std::make_unique<FacebookAPI>(*this)),
      appEvents_(std::make_unique<FacebookAppEvents>(*this)) {}

SocialService::~SocialService() = default;

SocialBackend& SocialService::backend() {
    if (!backend_) backend_ = std::make_shared<DesktopSocial>(runtime_.environment());
    return *backend_;
}

// After a null pointer, the next backend() call makes a new desktop one.
void SocialService::setBackend(std::shared_ptr<SocialBackend> backend) {
    backend_ = std::move(backend);
}

DesktopSocial* SocialService::desktop() {
    return dynamic_cast<DesktopSocial*>(&backend());
}

}  // namespace platform
