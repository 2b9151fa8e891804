/*
 * Forwards the movie's rewarded-video calls to whichever backend VideoServices holds. The backend
 * is looked up on each call, so replacing it needs no change here.
 */
#include "platform/ext/video/IronSource.h"

#include "platform/ext/video/RewardedVideoBackend.h"
#include "platform/ext/video/VideoServices.h"
#include "platform/player/Runtime.h"

namespace platform {

IronSource::IronSource(VideoServices& services) : services_(services) {}

IronSource::~IronSource() = default;

// Resolved through the current runtime each time, so callers should not keep the reference beyond
// that movie.
IronSource& IronSource::instance() {
    return Runtime::current().service<VideoServices>().ironSource();
}

std::string IronSource::configuredAppKey() {
    const Runtime& rt = Runtime::current();
    // The match is exact, so any other manufacturer gets the iOS key. init() does not call this
    // itself; the caller passes the key in.
    const bool android = rt.environment().manufacturer == "Android";
    return rt.settings().getString(android ? "video.appKeyAndroid" : "video.appKeyIos", "");
}

void IronSource::init(const std::string& appKey, const std::vector<std::string>& adUnits) {
    services_.backend().init(appKey, adUnits);
}

bool IronSource::isRewardedVideoAvailable() {
    return services_.backend().isRewardedVideoAvailable();
}

void IronSource::showRewardedVideo() {
    services_.backend().showRewardedVideo();
}

void IronSource::validateIntegration() {
    services_.backend().validateIntegration();
}

void IronSource::onPause() {
    services_.backend().onPause();
}

void IronSource::onResume() {
    services_.backend().onResume();
}

}  // namespace platform
