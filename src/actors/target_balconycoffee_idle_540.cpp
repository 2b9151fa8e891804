/*
 * Starts the inherited hit zone updater on frame 1, with no other script of its own.
 */
#include "actors/target_balconycoffee_idle_540.h"

namespace longshot {

target_balconycoffee_idle_540::target_balconycoffee_idle_540() {
    addFrameScript(0, &target_balconycoffee_idle_540::frame1);
}

void target_balconycoffee_idle_540::frame1() { startHitZoneUpdater(); }

}  // namespace longshot
