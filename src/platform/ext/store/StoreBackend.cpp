/*
 * Carries a backend's results to the connected target: connect() sets the runtime and target, and
 * deliver() posts a closure that dispatches later.
 */
#include "platform/ext/store/StoreBackend.h"

#include "platform/player/Log.h"
#include "platform/player/Runtime.h"

namespace platform {

StoreBackend::~StoreBackend() = default;

void StoreBackend::connect(Runtime* runtime, std::weak_ptr<EventDispatcher> target) {
    runtime_ = runtime;
    target_ = runtime ? std::move(target) : std::weak_ptr<EventDispatcher>();
    if (!runtime) disconnected();
}

void StoreBackend::deliver(std::shared_ptr<Event> event) {
    if (!runtime_) {
        Log::warning("store: \"" + event->type() + "\" dropped, the store is not connected to a movie");
        return;
    }
    // The target is captured now, so reconnecting does not redirect events already queued. Weak
    // references keep neither side alive, and handleDelivery() is bypassed when the backend is
    // gone.
    runtime_->post([target = target_, event, self = weak_from_this()] {
        const std::shared_ptr<EventDispatcher> dispatcher = target.lock();
        if (!dispatcher) return;
        const auto backend = std::static_pointer_cast<StoreBackend>(self.lock());
        if (!backend) {
            dispatcher->dispatchEvent(*event);
            return;
        }
        backend->handleDelivery([&] { dispatcher->dispatchEvent(*event); });
    });
}

}  // namespace platform
