#pragma once

#include <string>

#include "platform/events/EventDispatcher.h"

namespace platform {
class DataEvent;
}

namespace longshot {

// The rewarded-video wrapper. It dispatches "VIDEO_AD_REWARDED" once when the
// video it showed was watched to its reward and "VIDEO_AD_CLOSED" when a video
// closed (after its reward, if it earned one). A view that ends without its
// reward drops the reward listeners, so a later view never pays them.
class IronSourceHandler : public platform::EventDispatcher {
public:
    static constexpr const char* VIDEO_AD_REWARDED = "VIDEO_AD_REWARDED";
    static constexpr const char* VIDEO_AD_CLOSED = "VIDEO_AD_CLOSED";

    IronSourceHandler();

    void ironSource() {}
    // Starts the rewarded-video service with the platform's application key.
    void init(const std::string& appKey);
    void pause();
    void resume();
    void validateIntegration();
    // Shows a video when one is ready; otherwise nothing happens.
    void showRewardedVideo();
    bool isRewardedVideoAvailable();

    void onRewardedVideoAdShowFailed(platform::DataEvent& event);
    void onRewardedVideoAdOpened(platform::DataEvent& event);
    void onRewardedVideoAdClosed(platform::DataEvent& event);
    void onRewardedVideoAvailabilityChanged(platform::DataEvent& event);
    void onRewardedVideoAdStarted(platform::DataEvent& event);
    void onRewardedVideoAdEnded(platform::DataEvent& event);
    void onRewardedVideoAdRewarded(platform::DataEvent& event);
    void onRewardedVideoAdClicked(platform::DataEvent& event);
    void getVideoAdRewards(platform::DataEvent& event);
    void onError(platform::DataEvent& event);

    bool initialised() const { return initialised_; }

private:
    // Ends the running view; one that earned nothing drops the reward listeners.
    void endView();

    bool initialised_ = false;
    // The view started by showRewardedVideo, and whether it paid.
    bool viewRunning_ = false;
    bool viewRewarded_ = false;
};

}  // namespace longshot
