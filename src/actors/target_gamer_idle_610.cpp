/*
 * Starts the inherited hit-zone updater when the clip enters frame 1.
 */
#include "actors/target_gamer_idle_610.h"

namespace longshot {

target_gamer_idle_610::target_gamer_idle_610() { addFrameScript(0, &target_gamer_idle_610::frame1); }

void target_gamer_idle_610::frame1() { startHitZoneUpdater(); }

}  // namespace longshot
