/*
 * Hands a backend's events to the connected runtime, which dispatches them later on the target.
 */
#include "platform/ext/notifications/NotificationsBackend.h"

#include "platform/player/Log.h"
#include "platform/player/Runtime.h"

namespace platform {

NotificationsBackend::~NotificationsBackend() = default;

void NotificationsBackend::connect(Runtime* runtime, std::weak_ptr<EventDispatcher> target) {
    runtime_ = runtime;
    // With a null runtime the given target is ignored and the old one released.
    target_ = runtime ? std::move(target) : std::weak_ptr<EventDispatcher>();
}

void NotificationsBackend::deliver(std::shared_ptr<Event> event) {
    if (!runtime_) {
        Log::warning("notifications: \"" + event->type() + "\" dropped, the service is not connected to a movie");
        return;
    }
    // Captures the target rather than this, so a queued event does not depend on the backend still
    // existing.
    runtime_->post([target = target_, event] {
        if (auto dispatcher = target.lock()) dispatcher->dispatchEvent(*event);
    });
}

}  // namespace platform
