/*
 * Stops at frame 111 and marks a fixed record, so the seller must be registered as "T1".
 */
#include "actors/target_generic_react_hotdogstand_341.h"

#include "actors/ActorRecords.h"

namespace longshot {

target_generic_react_hotdogstand_341::target_generic_react_hotdogstand_341() {
    addFrameScript(110, &target_generic_react_hotdogstand_341::frame111);
}

void target_generic_react_hotdogstand_341::frame111() {
    stop();
    ActorRecords::markEscaped("T1");
}

}  // namespace longshot
