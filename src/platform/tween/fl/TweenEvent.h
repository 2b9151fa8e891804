/*
 * Defines the motion event names and their payload. Both values are stored at construction, so a
 * listener reads the moment of the event even if the tween has moved on.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"

namespace platform::fl {

// What an fl Tween dispatches: its time and position when the event happened.
class TweenEvent : public Event {
public:
    // Tween uses these strings both to look for listeners and as the type of the event.
    static constexpr const char* MOTION_START = "motionStart";
    static constexpr const char* MOTION_CHANGE = "motionChange";
    static constexpr const char* MOTION_STOP = "motionStop";
    static constexpr const char* MOTION_FINISH = "motionFinish";
    static constexpr const char* MOTION_LOOP = "motionLoop";
    static constexpr const char* MOTION_RESUME = "motionResume";

    TweenEvent(std::string type, double time, double position, bool bubbles = false, bool cancelable = false);

    double time() const { return time_; }
    double position() const { return position_; }

    // Keeps the derived type and its values when copied through an Event pointer.
    std::unique_ptr<Event> clone() const override;
    std::string className() const override { return "TweenEvent"; }

private:
    double time_, position_;
};

}  // namespace platform::fl
