/*
 * Builds events and copies them; clone passes on only type and flags, so target, phase and stop
 * state start fresh.
 */
#include "platform/events/Event.h"

namespace platform {

Event::Event(std::string type, bool bubbles, bool cancelable)
    : type_(std::move(type)), bubbles_(bubbles), cancelable_(cancelable) {}

Event::~Event() = default;

std::unique_ptr<Event> Event::clone() const {
    return std::make_unique<Event>(type_, bubbles_, cancelable_);
}

}  // namespace platform
