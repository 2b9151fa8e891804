/*
 * Carries an invocation's arguments as an event; clone copies the type and the argument list.
 */
#include "platform/device/InvokeEvent.h"

namespace platform {

InvokeEvent::InvokeEvent(std::string type, std::vector<std::string> args)
    : Event(std::move(type)), arguments(std::move(args)) {}

std::unique_ptr<Event> InvokeEvent::clone() const {
    return std::make_unique<InvokeEvent>(type(), arguments);
}

}  // namespace platform
