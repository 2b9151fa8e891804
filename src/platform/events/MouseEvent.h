/*
 * Adds pointer data to an event: a position in the target's space and on the stage, the button
 * state and a second object involved. The constructor takes only the local position, so the sender
 * fills in the other fields before dispatch.
 */
#pragma once

#include "platform/events/Event.h"

namespace platform {

class InteractiveObject;

class MouseEvent : public Event {
public:
    static constexpr const char* CLICK = "click";
    static constexpr const char* DOUBLE_CLICK = "doubleClick";
    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_UP = "mouseUp";
    static constexpr const char* MOUSE_MOVE = "mouseMove";
    static constexpr const char* MOUSE_OVER = "mouseOver";
    static constexpr const char* MOUSE_OUT = "mouseOut";
    static constexpr const char* ROLL_OVER = "rollOver";
    static constexpr const char* ROLL_OUT = "rollOut";
    static constexpr const char* RELEASE_OUTSIDE = "releaseOutside";

    // Bubbles by default, unlike the base Event, so ancestors of the target hear it too.
    explicit MouseEvent(std::string type, bool bubbles = true, bool cancelable = false,
                        double localX = 0, double localY = 0);

    double localX = 0, localY = 0;   // in the target's space
    double stageX = 0, stageY = 0;
    bool buttonDown = false;
    // Not owned, and clone copies the bare pointer, so the object must outlive its use by
    // listeners.
    InteractiveObject* relatedObject = nullptr;

    std::unique_ptr<Event> clone() const override;
    std::string className() const override { return "MouseEvent"; }
};

}  // namespace platform
