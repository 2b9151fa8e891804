#pragma once

#include <string>
#include <vector>

#include "platform/events/EventDispatcher.h"

namespace platform {

class VideoServices;

// The rewarded-video service of the movie. Its events are DataEvents whose
// types are the handler names below, always delivered in a later frame.
class IronSource : public EventDispatcher {
public:
    // Ad units for init; only REWARDED_VIDEO does anything here.
    static constexpr const char* REWARDED_VIDEO = "rewardedVideo";
    static constexpr const char* INTERSTITIAL = "interstitial";
    static constexpr const char* OFFERWALL = "offerwall";
    static constexpr const char* BANNER = "banner";

    static constexpr const char* AD_OPENED = "onRewardedVideoAdOpened";
    static constexpr const char* AD_CLOSED = "onRewardedVideoAdClosed";
    // data: "true" or "false".
    static constexpr const char* AVAILABILITY_CHANGED = "onRewardedVideoAvailabilityChanged";
    static constexpr const char* AD_STARTED = "onRewardedVideoAdStarted";
    static constexpr const char* AD_ENDED = "onRewardedVideoAdEnded";
    static constexpr const char* AD_REWARDED = "onRewardedVideoAdRewarded";
    // data: {"error_description": "...", "error_code": 509}.
    static constexpr const char* AD_SHOW_FAILED = "onRewardedVideoAdShowFailed";
    static constexpr const char* AD_CLICKED = "onRewardedVideoAdClicked";

    explicit IronSource(VideoServices& services);
    ~IronSource() override;

    static IronSource& instance();
    // The app key for the platform the movie runs as: "video.appKeyAndroid"
    // on Android, else "video.appKeyIos". Never log it.
    static std::string configuredAppKey();

    void init(const std::string& appKey, const std::vector<std::string>& adUnits);
    bool isRewardedVideoAvailable();
    void showRewardedVideo();
    void validateIntegration();
    void onPause();
    void onResume();

private:
    VideoServices& services_;
};

}  // namespace platform
