#pragma once

#include <memory>

#include "platform/device/Environment.h"
#include "platform/ext/video/RewardedVideoBackend.h"

namespace platform {

class Timer;

// Rewarded video on the desktop: a simulated video of five seconds of
// virtual time that the host draws as an overlay. Show: Opened, Started;
// at its end Ended, Rewarded, Closed. Pausing the app freezes it. Ads are
// available after init unless "video.available" is false.
class DesktopRewardedVideo : public RewardedVideoBackend {
public:
    static constexpr double kLengthMs = 5000;
    static constexpr int kNoAdCode = 509;

    explicit DesktopRewardedVideo(const Environment& environment);
    ~DesktopRewardedVideo() override;

    bool playing() const { return playing_; }
    bool paused() const { return paused_; }
    double remainingMs() const;
    // The player closes the video before its end: Closed, no reward. False when none plays.
    bool closeEarly();

    void init(const std::string& appKey, const std::vector<std::string>& adUnits) override;
    bool isRewardedVideoAvailable() override { return initialised_ && available_; }
    void showRewardedVideo() override;
    void validateIntegration() override;
    void onPause() override;
    void onResume() override;

private:
    void disconnected() override;
    void startTimer(double ms);
    void stopTimer();
    void finish();
    double nowMs() const;

    std::shared_ptr<const Settings> settings_;
    bool initialised_ = false;
    bool available_ = false;
    bool playing_ = false;
    bool paused_ = false;
    double endAtMs_ = 0;
    double remainingMs_ = 0;  // while paused
    std::shared_ptr<Timer> timer_;
};

}  // namespace platform
