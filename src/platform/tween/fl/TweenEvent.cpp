/*
 * Carries a tween's time and position to listeners; clone() rebuilds the event with the same type,
 * flags and values.
 */
#include "platform/tween/fl/TweenEvent.h"

namespace platform::fl {

TweenEvent::TweenEvent(std::string type, double time, double position, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable), time_(time), position_(position) {}

std::unique_ptr<Event> TweenEvent::clone() const {
    return std::make_unique<TweenEvent>(type(), time_, position_, bubbles(), cancelable());
}

}  // namespace platform::fl
