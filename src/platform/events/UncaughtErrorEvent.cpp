/*
 * Builds the event for an uncaught error and copies it by passing its four fields back through the
 * constructor.
 */
#include "platform/events/UncaughtErrorEvent.h"

namespace platform {

// The type is fixed; the event does not bubble but can be cancelled.
UncaughtErrorEvent::UncaughtErrorEvent(std::string name, int id, std::string msg, std::string at)
    : Event(UNCAUGHT_ERROR, false, true), errorName(std::move(name)), errorID(id), message(std::move(msg)),
      where(std::move(at)) {}

std::unique_ptr<Event> UncaughtErrorEvent::clone() const {
    return std::make_unique<UncaughtErrorEvent>(errorName, errorID, message, where);
}

}  // namespace platform
