/*
 * Constructs touch events and duplicates them with their point id and coordinates.
 */
#include "platform/events/TouchEvent.h"

namespace platform {

TouchEvent::TouchEvent(std::string type, bool bubbles, bool cancelable, int id, bool primary)
    : Event(std::move(type), bubbles, cancelable), touchPointID(id), isPrimaryTouchPoint(primary) {}

std::unique_ptr<Event> TouchEvent::clone() const {
    auto e = std::make_unique<TouchEvent>(type(), bubbles(), cancelable(), touchPointID, isPrimaryTouchPoint);
    // The constructor takes no coordinates, so without these lines the clone would report 0, 0.
    e->localX = localX;
    e->localY = localY;
    e->stageX = stageX;
    e->stageY = stageY;
    return e;
}

}  // namespace platform
