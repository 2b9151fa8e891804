/*
 * An event that carries the orientation names from both sides of a turn, so a listener need not
 * remember the old one.
 */
#pragma once

#include <string>

#include "platform/events/Event.h"

namespace platform {

// The stage turned: dispatched on the stage after the change.
class StageOrientationEvent : public Event {
public:
    static constexpr const char* ORIENTATION_CHANGE = "orientationChange";

    StageOrientationEvent(std::string type, bool bubbles = false, bool cancelable = false,
                          std::string beforeOrientation = "", std::string afterOrientation = "");

    // StageOrientation::change fills both from the stage's orientation, not from its
    // deviceOrientation.
    std::string beforeOrientation;
    std::string afterOrientation;

    std::unique_ptr<Event> clone() const override;
    std::string className() const override { return "StageOrientationEvent"; }
};

}  // namespace platform
