#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/ext/video/RewardedVideoBackend.h"

namespace platform {

// Rewarded video scripted by a test: the availability flag and, per show,
// how it ends. All events of a show arrive in the next idle step; every
// command is recorded.
class RewardedVideoDouble : public RewardedVideoBackend {
public:
    enum class Show {
        Rewarded,             // Opened, Started, Ended, Rewarded, Closed
        ClosedWithoutReward,  // Opened, Started, Closed
        Failed,               // ShowFailed with `failure`
    };
    struct Script {
        bool available = true;
        // One entry per showRewardedVideo, in order; with none left a show does nothing.
        std::deque<Show> shows;
        std::string failure = R"({"error_description":"No ads to show","error_code":509})";
    };
    Script script;

    // Changes availability and, once initialised, reports it.
    void setAvailable(bool available);
    // Commands in order: "init(rewardedVideo)", "showRewardedVideo()",
    // "validateIntegration()", "onPause()", "onResume()".
    const std::vector<std::string>& calls() const { return calls_; }
    // The key of the last init.
    const std::string& appKey() const { return appKey_; }
    // Any event, delivered like the service's own (a click, a late availability change).
    void emit(const std::string& type, const std::string& data = "") { deliver(type, data); }

    void init(const std::string& appKey, const std::vector<std::string>& adUnits) override;
    bool isRewardedVideoAvailable() override { return script.available; }
    void showRewardedVideo() override;
    void validateIntegration() override { calls_.push_back("validateIntegration()"); }
    void onPause() override { calls_.push_back("onPause()"); }
    void onResume() override { calls_.push_back("onResume()"); }

private:
    std::vector<std::string> calls_;
    std::string appKey_;
    bool initialised_ = false;
};

}  // namespace platform
