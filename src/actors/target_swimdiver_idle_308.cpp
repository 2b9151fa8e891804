/*
 * Starts the inherited hit-zone updater on frame 1, so the zone follows the head.
 */
#include "actors/target_swimdiver_idle_308.h"

namespace longshot {

target_swimdiver_idle_308::target_swimdiver_idle_308() { addFrameScript(0, &target_swimdiver_idle_308::frame1); }

void target_swimdiver_idle_308::frame1() { startHitZoneUpdater(); }

}  // namespace longshot
