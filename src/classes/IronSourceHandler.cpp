/*
 * Wraps the IronSource singleton's rewarded video and turns its callbacks into this object's own
 * events. After init has registered the callbacks, showRewardedVideo opens a view and the
 * callbacks carry it to its end. Two flags, viewRunning_ and viewRewarded_, link these steps: they
 * decide whether a reward notice is passed on and whether reward listeners survive the view.
 */
#include "classes/IronSourceHandler.h"

#include <nlohmann/json.hpp>

#include "platform/device/Trace.h"
#include "platform/ext/video/DataEvent.h"
#include "platform/ext/video/IronSource.h"

namespace longshot {

using platform::IronSource;

IronSourceHandler::IronSourceHandler() = default;

// Callbacks are registered on the shared service with this object as their target, so showing a
// video before init would bring no reward or close event from here.
void IronSourceHandler::init(const std::string& appKey) {
    IronSource& service = IronSource::instance();
    service.init(appKey, {IronSource::REWARDED_VIDEO});
    service.addEventListener(IronSource::AD_OPENED, this, &IronSourceHandler::onRewardedVideoAdOpened);
    service.addEventListener(IronSource::AD_CLOSED, this, &IronSourceHandler::onRewardedVideoAdClosed);
    service.addEventListener(IronSource::AVAILABILITY_CHANGED, this,
                             &IronSourceHandler::onRewardedVideoAvailabilityChanged);
    service.addEventListener(IronSource::AD_STARTED, this, &IronSourceHandler::onRewardedVideoAdStarted);
    service.addEventListener(IronSource::AD_ENDED, this, &IronSourceHandler::onRewardedVideoAdEnded);
    service.addEventListener(IronSource::AD_REWARDED, this, &IronSourceHandler::onRewardedVideoAdRewarded);
    service.addEventListener(IronSource::AD_SHOW_FAILED, this, &IronSourceHandler::onRewardedVideoAdShowFailed);
    service.addEventListener(IronSource::AD_CLICKED, this, &IronSourceHandler::onRewardedVideoAdClicked);
    service.init(appKey, {IronSource::INTERSTITIAL});
    service.init(appKey, {IronSource::OFFERWALL});
    service.init(appKey, {IronSource::BANNER});
    initialised_ = true;
    platform::trace("IRONSOURCE Initiated");
}

void IronSourceHandler::pause() {
    IronSource::instance().onPause();
}

void IronSourceHandler::resume() {
    IronSource::instance().onResume();
}

void IronSourceHandler::validateIntegration() {
    IronSource::instance().validateIntegration();
}

void IronSourceHandler::showRewardedVideo() {
    // Leaves before the flags are touched, so a refused request does not count as a view.
    if (!isRewardedVideoAvailable()) return;
    // The flags are set before the service is called, so a callback that arrives during the call
    // already finds the view running.
    viewRunning_ = true;
    viewRewarded_ = false;
    IronSource::instance().showRewardedVideo();
}

bool IronSourceHandler::isRewardedVideoAvailable() {
    return IronSource::instance().isRewardedVideoAvailable();
}

// A failed show ends the view without a VIDEO_AD_CLOSED event, so listeners waiting for that event
// hear nothing.
void IronSourceHandler::onRewardedVideoAdShowFailed(platform::DataEvent&) {
    platform::trace("IRONSOURCE: onRewardedVideoAdShowFailed");
    endView();
}

void IronSourceHandler::onRewardedVideoAdOpened(platform::DataEvent&) {
    platform::trace("IRONSOURCE: onRewardedVideoAdOpened");
}

void IronSourceHandler::onRewardedVideoAdClosed(platform::DataEvent&) {
    platform::trace("IRONSOURCE: onRewardedVideoAdClosed");
    platform::Event closed(VIDEO_AD_CLOSED);
    // Close listeners run before endView, while the view still counts as running. A reward notice
    // that comes after endView is ignored.
    dispatchEvent(closed);
    endView();
}

void IronSourceHandler::onRewardedVideoAvailabilityChanged(platform::DataEvent&) {
    platform::trace("IRONSOURCE: onRewardedVideoAvailabilityChanged");
}

void IronSourceHandler::onRewardedVideoAdStarted(platform::DataEvent&) {
    platform::trace("IRONSOURCE: onRewardedVideoAdStarted");
}

void IronSourceHandler::onRewardedVideoAdEnded(platform::DataEvent&) {
    platform::trace("IRONSOURCE: onRewardedVideoAdEnded");
}

void IronSourceHandler::onRewardedVideoAdRewarded(platform::DataEvent&) {
    platform::trace("IRONSOURCE: onRewardedVideoAdRewarded");
    // One reward per view shown: a repeated notice, or one without a view, pays nothing.
    if (!viewRunning_ || viewRewarded_) return;
    // Marked before dispatching, so a second notice raised from inside a listener is already
    // turned away.
    viewRewarded_ = true;
    platform::Event rewarded(VIDEO_AD_REWARDED);
    dispatchEvent(rewarded);
}

void IronSourceHandler::endView() {
    // Without a running view the listeners stay, so a stray close does not remove those registered
    // for the next video. After a paid view they stay too.
    if (viewRunning_ && !viewRewarded_) removeEventListeners(VIDEO_AD_REWARDED);
    viewRunning_ = false;
    viewRewarded_ = false;
}

void IronSourceHandler::onRewardedVideoAdClicked(platform::DataEvent&) {
    platform::trace("IRONSOURCE: onRewardedVideoAdClicked");
}

void IronSourceHandler::getVideoAdRewards(platform::DataEvent&) {
    platform::trace("IRONSOURCE: onRewardedVideoAdClicked");
}

void IronSourceHandler::onError(platform::DataEvent& event) {
    if (event.data.empty()) return;
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and ends the method quietly at the next test.
    const nlohmann::json error = nlohmann::json::parse(event.data, nullptr, false);
    if (!error.is_object()) return;
    // A missing key reads as "undefined". Strings come out without quotes and other values as JSON
    // text, so the number 12 becomes "12".
    const auto text = [&](const char* key) {
        const auto it = error.find(key);
        if (it == error.end()) return std::string("undefined");
        return it->is_string() ? it->get<std::string>() : it->dump();
    };
    platform::trace("IRONSOURCE ERROR: " + text("error_description") + " | ErrorCode" + text("error_code"));
}

}  // namespace longshot
