/*
 * Builds and copies load errors; text and number both go through the constructor, so clone needs
 * no further assignments.
 */
#include "platform/events/IOErrorEvent.h"

namespace platform {

IOErrorEvent::IOErrorEvent(std::string type, bool bubbles, bool cancelable, std::string message, int id)
    : Event(std::move(type), bubbles, cancelable), text(std::move(message)), errorID(id) {}

std::unique_ptr<Event> IOErrorEvent::clone() const {
    return std::make_unique<IOErrorEvent>(type(), bubbles(), cancelable(), text, errorID);
}

}  // namespace platform
