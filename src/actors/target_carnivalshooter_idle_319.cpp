/*
 * Starts the hit zone updater once on frame 1, then loops over frames 2 to 233, leaving that setup
 * out.
 */
#include "actors/target_carnivalshooter_idle_319.h"

namespace longshot {

target_carnivalshooter_idle_319::target_carnivalshooter_idle_319() {
    addFrameScript(0, &target_carnivalshooter_idle_319::frame1, 232, &target_carnivalshooter_idle_319::frame233);
}

void target_carnivalshooter_idle_319::frame1() { startHitZoneUpdater(); }
void target_carnivalshooter_idle_319::frame233() { gotoAndPlay(2); }

}  // namespace longshot
