/*
 * Links a backend to the movie it reports to and turns its events into tasks posted on the
 * runtime, so listeners run after the call that raised them.
 */
#include "platform/ext/video/RewardedVideoBackend.h"

#include <nlohmann/json.hpp>

#include "platform/ext/video/DataEvent.h"
#include "platform/player/Log.h"
#include "platform/player/Runtime.h"

namespace platform {

RewardedVideoBackend::~RewardedVideoBackend() = default;

void RewardedVideoBackend::connect(Runtime* runtime, std::weak_ptr<EventDispatcher> target) {
    runtime_ = runtime;
    target_ = runtime ? std::move(target) : std::weak_ptr<EventDispatcher>();
    if (!runtime) disconnected();
}

void RewardedVideoBackend::deliver(const std::string& type, const std::string& data) {
    if (!runtime_) {
        Log::warning("rewarded video: \"" + type + "\" dropped, the service is not connected to a movie");
        return;
    }
    // The task holds copies of the target and both strings: an event already posted keeps its
    // target through a reconnect, and goes nowhere if the dispatcher has died by then.
    runtime_->post([target = target_, type, data] {
        DataEvent event(type, data);
        if (auto dispatcher = target.lock()) dispatcher->dispatchEvent(event);
    });
}

std::string RewardedVideoBackend::showFailure(const std::string& description, int code) {
    nlohmann::ordered_json failure = {{"error_description", description}, {"error_code", code}};
    return failure.dump();
}

}  // namespace platform
