/*
 * Stores a turn on the stage before announcing it, so listeners that read the stage already see
 * the new values.
 */
#include "platform/device/StageOrientation.h"

#include "platform/device/StageOrientationEvent.h"
#include "platform/display/Stage.h"
#include "platform/player/Runtime.h"

namespace platform {

void StageOrientation::change(Stage& stage, const std::string& orientation, const std::string& deviceOrientation) {
    if (stage.orientation == orientation && stage.deviceOrientation == deviceOrientation) return;
    // Copied before it is overwritten, because the event carries the old value. When only
    // deviceOrientation changed, the event's before and after are equal.
    std::string before = stage.orientation;
    stage.orientation = orientation;
    stage.deviceOrientation = deviceOrientation;
    StageOrientationEvent event(StageOrientationEvent::ORIENTATION_CHANGE, false, false, std::move(before),
                                orientation);
    stage.dispatchEvent(event);
}

void StageOrientation::change(const std::string& orientation) {
    change(Runtime::current().stage(), orientation, orientation);
}

}  // namespace platform
