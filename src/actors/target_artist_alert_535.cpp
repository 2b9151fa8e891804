/*
 * Ends the alert by halting at frame 128 and marking a fixed record, with no lookup by the actor's
 * own name.
 */
#include "actors/target_artist_alert_535.h"

#include "actors/ActorRecords.h"

namespace longshot {

target_artist_alert_535::target_artist_alert_535() { addFrameScript(127, &target_artist_alert_535::frame128); }

void target_artist_alert_535::frame128() {
    stop();
    ActorRecords::markEscaped("T1");
}

}  // namespace longshot
