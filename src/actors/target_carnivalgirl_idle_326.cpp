/*
 * Starts the hit zone updater once, then loops from frame 260 to 2 so that it is not started
 * again.
 */
#include "actors/target_carnivalgirl_idle_326.h"

namespace longshot {

target_carnivalgirl_idle_326::target_carnivalgirl_idle_326() {
    addFrameScript(0, &target_carnivalgirl_idle_326::frame1, 259, &target_carnivalgirl_idle_326::frame260);
}

void target_carnivalgirl_idle_326::frame1() { startHitZoneUpdater(); }
void target_carnivalgirl_idle_326::frame260() { gotoAndPlay(2); }

}  // namespace longshot
