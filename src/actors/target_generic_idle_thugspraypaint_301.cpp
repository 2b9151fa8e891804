/*
 * Treats frame 1 as a single entry step that starts the updater, and repeats frames 2 to 490 after
 * it.
 */
#include "actors/target_generic_idle_thugspraypaint_301.h"

namespace longshot {

target_generic_idle_thugspraypaint_301::target_generic_idle_thugspraypaint_301() {
    addFrameScript(0, &target_generic_idle_thugspraypaint_301::frame1, 489,
                   &target_generic_idle_thugspraypaint_301::frame490);
}

void target_generic_idle_thugspraypaint_301::frame1() { startHitZoneUpdater(); }
void target_generic_idle_thugspraypaint_301::frame490() { gotoAndPlay(2); }

}  // namespace longshot
