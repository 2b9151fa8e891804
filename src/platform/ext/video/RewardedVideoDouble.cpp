/*
 * Plays the part of the video service from a script: commands are recorded, and the events they
 * cause go through the same delivery as those of a real backend.
 */
#include "platform/ext/video/RewardedVideoDouble.h"

#include <algorithm>

#include "platform/ext/video/IronSource.h"
#include "platform/player/Log.h"

namespace platform {

void RewardedVideoDouble::setAvailable(bool available) {
    if (script.available == available) return;
    script.available = available;
    // Before init a change is stored silently; init then reports the flag as it stands.
    if (initialised_) deliver(IronSource::AVAILABILITY_CHANGED, available ? "true" : "false");
}

void RewardedVideoDouble::init(const std::string& appKey, const std::vector<std::string>& adUnits) {
    std::string units;
    for (const std::string& unit : adUnits) units += (units.empty() ? "" : ",") + unit;
    calls_.push_back("init(" + units + ")");
    appKey_ = appKey;
    // A repeated init is still recorded and replaces the key, but reports availability no second
    // time. Without the rewarded video unit nothing is initialised.
    if (initialised_ || std::find(adUnits.begin(), adUnits.end(), IronSource::REWARDED_VIDEO) == adUnits.end()) return;
    initialised_ = true;
    deliver(IronSource::AVAILABILITY_CHANGED, script.available ? "true" : "false");
}

void RewardedVideoDouble::showRewardedVideo() {
    calls_.push_back("showRewardedVideo()");
    if (script.shows.empty()) {
        Log::warning("RewardedVideoDouble: no outcome scripted for this show; nothing happens");
        return;
    }
    // Copied, because pop_front destroys the entry.
    const Show show = script.shows.front();
    script.shows.pop_front();
    if (show == Show::Failed) {
        deliver(IronSource::AD_SHOW_FAILED, script.failure);
        return;
    }
    deliver(IronSource::AD_OPENED);
    deliver(IronSource::AD_STARTED);
    if (show == Show::Rewarded) {
        deliver(IronSource::AD_ENDED);
        deliver(IronSource::AD_REWARDED);
    }
    deliver(IronSource::AD_CLOSED);
}

}  // namespace platform
