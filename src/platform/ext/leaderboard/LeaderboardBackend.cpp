/*
 * Posts a backend's result events to the connected runtime and dispatches each on the target from
 * there.
 */
#include "platform/ext/leaderboard/LeaderboardBackend.h"

#include "platform/player/Log.h"
#include "platform/player/Runtime.h"

namespace platform {

LeaderboardBackend::~LeaderboardBackend() = default;

void LeaderboardBackend::connect(Runtime* runtime, std::weak_ptr<EventDispatcher> target) {
    runtime_ = runtime;
    target_ = runtime ? std::move(target) : std::weak_ptr<EventDispatcher>();
}

void LeaderboardBackend::deliver(std::shared_ptr<Event> event) {
    if (!runtime_) {
        Log::warning("leaderboard: \"" + event->type() + "\" dropped, the leaderboard is not connected to a movie");
        return;
    }
    // The lambda holds its own weak copy, so a later connect() does not redirect an event already
    // queued, and a target destroyed meanwhile drops it.
    runtime_->post([target = target_, event] {
        if (auto dispatcher = target.lock()) dispatcher->dispatchEvent(*event);
    });
}

}  // namespace platform
