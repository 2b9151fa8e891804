/*
 * An event for one touch point, with its id, a primary flag and two coordinate pairs. The pairs
 * start at 0 and are assigned after construction, since the constructor does not take them.
 */
#pragma once

#include "platform/events/Event.h"

namespace platform {

class TouchEvent : public Event {
public:
    static constexpr const char* TOUCH_BEGIN = "touchBegin";
    static constexpr const char* TOUCH_MOVE = "touchMove";
    static constexpr const char* TOUCH_END = "touchEnd";
    static constexpr const char* TOUCH_OUT = "touchOut";
    static constexpr const char* TOUCH_OVER = "touchOver";
    static constexpr const char* TOUCH_TAP = "touchTap";

    // Unless told otherwise, a touch bubbles and cannot be cancelled.
    explicit TouchEvent(std::string type, bool bubbles = true, bool cancelable = false,
                        int touchPointID = 0, bool isPrimaryTouchPoint = false);

    int touchPointID = 0;
    bool isPrimaryTouchPoint = false;
    double localX = 0, localY = 0;
    double stageX = 0, stageY = 0;

    std::unique_ptr<Event> clone() const override;
    std::string className() const override { return "TouchEvent"; }
};

}  // namespace platform
