/*
 * Adds one string to Event; what it means depends on the event type.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"

namespace platform {

// An event carrying one string of data.
class DataEvent : public Event {
public:
    explicit DataEvent(std::string type, std::string data_ = "", bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable), data(std::move(data_)) {}

    // Passes on all four constructor arguments, since a copy without the flags would bubble and
    // cancel differently from the original.
    std::unique_ptr<Event> clone() const override {
        return std::make_unique<DataEvent>(type(), data, bubbles(), cancelable());
    }
    std::string className() const override { return "DataEvent"; }

    std::string data;
};

}  // namespace platform
