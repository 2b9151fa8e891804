/*
 * Plays to frame 110, stops there and marks the fixed record "T1" escaped, whatever its container
 * is called.
 */
#include "actors/target_surveyor_alert_293.h"

#include "actors/ActorRecords.h"

namespace longshot {

target_surveyor_alert_293::target_surveyor_alert_293() { addFrameScript(109, &target_surveyor_alert_293::frame110); }

void target_surveyor_alert_293::frame110() {
    stop();
    ActorRecords::markEscaped("T1");
}

}  // namespace longshot
