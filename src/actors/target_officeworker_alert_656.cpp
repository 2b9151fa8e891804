/*
 * Plays up to frame 157, then stops and lets backToIdle return the worker to his idle pose.
 */
#include "actors/target_officeworker_alert_656.h"

#include "actors/ActorScripts.h"

namespace longshot {

target_officeworker_alert_656::target_officeworker_alert_656() {
    addFrameScript(156, &target_officeworker_alert_656::frame157);
}

void target_officeworker_alert_656::frame157() {
    stop();
    ActorScripts::backToIdle(*this);
}

}  // namespace longshot
