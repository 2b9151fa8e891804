/*
 * Holds frame 64 and marks a fixed record, without looking at the container's name.
 */
#include "actors/target_garbageman_alert_219.h"

#include "actors/ActorRecords.h"

namespace longshot {

target_garbageman_alert_219::target_garbageman_alert_219() {
    addFrameScript(63, &target_garbageman_alert_219::frame64);
}

void target_garbageman_alert_219::frame64() {
    stop();
    ActorRecords::markEscaped("T1");
}

}  // namespace longshot
