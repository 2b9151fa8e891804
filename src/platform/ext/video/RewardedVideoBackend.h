#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "platform/events/Object.h"

namespace platform {

class Runtime;

// What does the work behind IronSource: the desktop simulation or a test
// double. Its events are DataEvents delivered on the connected target in a
// later frame's idle step, never inside a call.
class RewardedVideoBackend : public Object {
public:
    ~RewardedVideoBackend() override;

    virtual void init(const std::string& appKey, const std::vector<std::string>& adUnits) = 0;
    virtual bool isRewardedVideoAvailable() = 0;
    virtual void showRewardedVideo() = 0;
    virtual void validateIntegration() = 0;
    virtual void onPause() = 0;
    virtual void onResume() = 0;

    // Where events go. A null runtime disconnects: later events are dropped.
    void connect(Runtime* runtime, std::weak_ptr<EventDispatcher> target);

protected:
    Runtime* runtime() const { return runtime_; }
    // Dispatches a DataEvent on the target in the next idle step.
    void deliver(const std::string& type, const std::string& data = "");
    // Called when the backend is disconnected from its movie.
    virtual void disconnected() {}
    // The data of a show failure: {"error_description": …, "error_code": …}.
    static std::string showFailure(const std::string& description, int code);

private:
    Runtime* runtime_ = nullptr;
    std::weak_ptr<EventDispatcher> target_;
};

}  // namespace platform
