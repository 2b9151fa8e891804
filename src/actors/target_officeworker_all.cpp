/*
 * Adds the worker's name on frame 1 only while the target list is empty, so coming back to idle
 * after an alert makes no second entry.
 */
#include "actors/target_officeworker_all.h"

#include "core/MainTimeline.h"
#include "platform/value/ValueArray.h"

namespace longshot {

target_officeworker_all::target_officeworker_all() { addFrameScript(0, &target_officeworker_all::frame1); }

void target_officeworker_all::frame1() {
    MainTimeline& root = MainTimeline::root();
    if (root.targetArray.isArray() && root.targetArray.asArray().size() == 0) root.pushToTargetArray(name());
}

}  // namespace longshot
