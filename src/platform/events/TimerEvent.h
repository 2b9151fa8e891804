/*
 * An event that adds no data of its own to Event, so clone() needs only type() to build the copy.
 */
#pragma once

#include "platform/events/Event.h"

namespace platform {

class TimerEvent : public Event {
public:
    static constexpr const char* TIMER = "timer";
    static constexpr const char* TIMER_COMPLETE = "timerComplete";

    explicit TimerEvent(std::string type) : Event(std::move(type)) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<TimerEvent>(type()); }
    std::string className() const override { return "TimerEvent"; }
};

}  // namespace platform
