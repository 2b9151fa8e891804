/*
 * Builds and copies status events; clone assigns the address and redirect flag after construction
 * because the constructor takes only the status.
 */
#include "platform/events/HTTPStatusEvent.h"

namespace platform {

HTTPStatusEvent::HTTPStatusEvent(std::string type, bool bubbles, bool cancelable, int code)
    : Event(std::move(type), bubbles, cancelable), status(code) {}

std::unique_ptr<Event> HTTPStatusEvent::clone() const {
    auto e = std::make_unique<HTTPStatusEvent>(type(), bubbles(), cancelable(), status);
    e->responseURL = responseURL;
    e->redirected = redirected;
    return e;
}

}  // namespace platform
