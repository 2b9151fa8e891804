/*
 * Simulates a rewarded video with flags and a one-shot timer on the runtime's clock. init() makes
 * it available, showRewardedVideo() starts the timer, and finish() or closeEarly() ends the
 * showing. While it plays, endAtMs_ holds the end time; while it is paused there is no timer and
 * remainingMs_ holds what is left.
 */
#include "platform/ext/video/DesktopRewardedVideo.h"

#include <algorithm>

#include "platform/events/TimerEvent.h"
#include "platform/ext/video/IronSource.h"
#include "platform/player/Log.h"
#include "platform/player/Runtime.h"
#include "platform/time/Timer.h"

namespace platform {

DesktopRewardedVideo::DesktopRewardedVideo(const Environment& environment) : settings_(environment.settings) {}

DesktopRewardedVideo::~DesktopRewardedVideo() {
    stopTimer();
}

double DesktopRewardedVideo::nowMs() const {
    // Without a runtime there is no clock; returning the end time makes the remaining time come
    // out as 0.
    return runtime() ? runtime()->clock().nowMs() : endAtMs_;
}

double DesktopRewardedVideo::remainingMs() const {
    if (!playing_) return 0;
    if (paused_) return remainingMs_;
    return std::max(0.0, endAtMs_ - nowMs());
}

void DesktopRewardedVideo::init(const std::string& appKey, const std::vector<std::string>& adUnits) {
    // Only the first init that names the rewarded unit counts. One without it changes nothing, so
    // a later call can still succeed.
    if (initialised_ || std::find(adUnits.begin(), adUnits.end(), IronSource::REWARDED_VIDEO) == adUnits.end()) return;
    if (appKey.empty()) Log::warning("rewarded video: init without an app key");
    initialised_ = true;
    available_ = settings_->getBool("video.available", true);
    deliver(IronSource::AVAILABILITY_CHANGED, available_ ? "true" : "false");
}

void DesktopRewardedVideo::showRewardedVideo() {
    // The first matching reason wins, so a call before init reports that and not the lack of ads.
    const char* refusal = !initialised_ ? "Rewarded video is not initialised"
                          : !available_ ? "No ads to show"
                          : playing_    ? "A rewarded video is already showing"
                                        : nullptr;
    if (refusal) {
        deliver(IronSource::AD_SHOW_FAILED, showFailure(refusal, kNoAdCode));
        return;
    }
    playing_ = true;
    paused_ = false;
    deliver(IronSource::AD_OPENED);
    deliver(IronSource::AD_STARTED);
    startTimer(kLengthMs);
}

void DesktopRewardedVideo::validateIntegration() {
    Log::info("rewarded video: desktop simulation, nothing to validate");
}

void DesktopRewardedVideo::onPause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    // Measured against the old end time: started at 1000, a video ends at 6000, so a pause at 3000
    // keeps 3000. Resuming at 10000 then sets the end to 13000.
    remainingMs_ = std::max(0.0, endAtMs_ - nowMs());
    stopTimer();
}

void DesktopRewardedVideo::onResume() {
    if (!playing_ || !paused_) return;
    paused_ = false;
    startTimer(remainingMs_);
}

bool DesktopRewardedVideo::closeEarly() {
    if (!playing_) return false;
    stopTimer();
    // Both flags are cleared because a paused video can be closed too.
    playing_ = paused_ = false;
    deliver(IronSource::AD_CLOSED);
    return true;
}

// Ends the showing without events, as there is no longer a movie to receive them.
void DesktopRewardedVideo::disconnected() {
    stopTimer();
    playing_ = paused_ = false;
}

void DesktopRewardedVideo::startTimer(double ms) {
    endAtMs_ = nowMs() + ms;
    timer_ = std::make_shared<Timer>(ms, 1);
    timer_->addEventListener(TimerEvent::TIMER_COMPLETE, this, &DesktopRewardedVideo::finish);
    timer_->start();
}

void DesktopRewardedVideo::stopTimer() {
    if (!timer_) return;
    timer_->stop();
    timer_.reset();
}

void DesktopRewardedVideo::finish() {
    timer_.reset();
    playing_ = false;
    // The reward is sent only on this path, when the timer ran out, and before the closing event.
    deliver(IronSource::AD_ENDED);
    deliver(IronSource::AD_REWARDED);
    deliver(IronSource::AD_CLOSED);
}

}  // namespace platform
