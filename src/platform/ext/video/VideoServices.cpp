/*
 * Ties one dispatcher to one replaceable backend and makes the default backend when it is first
 * asked for.
 */
#include "platform/ext/video/VideoServices.h"

#include "platform/ext/video/DesktopRewardedVideo.h"
#include "platform/ext/video/IronSource.h"
#include "platform/player/Runtime.h"

namespace platform {

VideoServices::VideoServices(Runtime& runtime)
    : runtime_(runtime), ironSource_(std::make_shared<IronSource>(*this)) {}

VideoServices::~VideoServices() {
    // The backend is shared and may outlive this object, so its plain runtime pointer is cleared
    // here.
    if (backend_) backend_->connect(nullptr, {});
}

RewardedVideoBackend& VideoServices::backend() {
    if (!backend_) setBackend(std::make_shared<DesktopRewardedVideo>(runtime_.environment()));
    return *backend_;
}

void VideoServices::setBackend(std::shared_ptr<RewardedVideoBackend> backend) {
    // Disconnected first, so the old backend can post nothing more to the dispatcher.
    if (backend_) backend_->connect(nullptr, {});
    backend_ = std::move(backend);
    if (backend_) backend_->connect(&runtime_, ironSource_);
}

DesktopRewardedVideo* VideoServices::desktop() {
    return dynamic_cast<DesktopRewardedVideo*>(&backend());
}

}  // namespace platform
