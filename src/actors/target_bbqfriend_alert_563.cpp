/*
 * Marks "T2" escaped at the end of the flight, index 139 being frame 140, and halts there.
 */
#include "actors/target_bbqfriend_alert_563.h"

#include "actors/ActorRecords.h"

namespace longshot {

target_bbqfriend_alert_563::target_bbqfriend_alert_563() { addFrameScript(139, &target_bbqfriend_alert_563::frame140); }

void target_bbqfriend_alert_563::frame140() {
    stop();
    ActorRecords::markEscaped("T2");
}

}  // namespace longshot
