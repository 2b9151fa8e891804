/*
 * Passes the clip's length to adjustResultsTime as it starts, then stops at frame 133 and marks a
 * record escaped.
 */
#include "actors/target_jetpack_alert_632.h"

#include "actors/ActorRecords.h"
#include "core/MainTimeline.h"

namespace longshot {

target_jetpack_alert_632::target_jetpack_alert_632() {
    addFrameScript(0, &target_jetpack_alert_632::frame1, 132, &target_jetpack_alert_632::frame133);
}

void target_jetpack_alert_632::frame1() { MainTimeline::root().adjustResultsTime(totalFrames()); }
void target_jetpack_alert_632::frame133() {
    stop();
    // The record name is fixed, not taken from the parent.
    ActorRecords::markEscaped("T1");
}

}  // namespace longshot
