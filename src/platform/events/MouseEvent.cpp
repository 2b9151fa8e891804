/*
 * Builds and copies mouse events; clone assigns the stage position, button state and related
 * object after construction, as the constructor takes only the local position.
 */
#include "platform/events/MouseEvent.h"

namespace platform {

MouseEvent::MouseEvent(std::string type, bool bubbles, bool cancelable, double lx, double ly)
    : Event(std::move(type), bubbles, cancelable), localX(lx), localY(ly) {}

std::unique_ptr<Event> MouseEvent::clone() const {
    auto e = std::make_unique<MouseEvent>(type(), bubbles(), cancelable(), localX, localY);
    e->stageX = stageX;
    e->stageY = stageY;
    e->buttonDown = buttonDown;
    e->relatedObject = relatedObject;
    return e;
}

}  // namespace platform
