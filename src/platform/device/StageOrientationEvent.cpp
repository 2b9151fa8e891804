/*
 * Builds the orientation event and its copies.
 */
#include "platform/device/StageOrientationEvent.h"

namespace platform {

StageOrientationEvent::StageOrientationEvent(std::string type, bool bubbles, bool cancelable,
                                             std::string before, std::string after)
    : Event(std::move(type), bubbles, cancelable),
      beforeOrientation(std::move(before)),
      afterOrientation(std::move(after)) {}

// Rebuilds the event from its type, flags and both names; a field added to the class must be
// passed here too, or clones lose it.
std::unique_ptr<Event> StageOrientationEvent::clone() const {
    return std::make_unique<StageOrientationEvent>(type(), bubbles(), cancelable(), beforeOrientation,
                                                   afterOrientation);
}

}  // namespace platform
