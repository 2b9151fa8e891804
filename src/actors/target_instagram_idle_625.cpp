/*
 * Starts the inherited hit-zone updater whenever frame 1 runs.
 */
#include "actors/target_instagram_idle_625.h"

namespace longshot {

target_instagram_idle_625::target_instagram_idle_625() { addFrameScript(0, &target_instagram_idle_625::frame1); }

void target_instagram_idle_625::frame1() { startHitZoneUpdater(); }

}  // namespace longshot
