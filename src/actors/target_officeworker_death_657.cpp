/*
 * Passes the clip's length to adjustResultsTime and plays a male death sound on frame 1, adds
 * "Office_Death" on frame 2 and stops at 169.
 */
#include "actors/target_officeworker_death_657.h"

#include "core/MainTimeline.h"

namespace longshot {

target_officeworker_death_657::target_officeworker_death_657() {
    addFrameScript(0, &target_officeworker_death_657::frame1, 1, &target_officeworker_death_657::frame2, 168,
                   &target_officeworker_death_657::frame169);
}

void target_officeworker_death_657::frame1() {
    MainTimeline& root = MainTimeline::root();
    root.adjustResultsTime(totalFrames());
    root.playMaleDeathSound();
}
void target_officeworker_death_657::frame2() { MainTimeline::root().playTargetSound("Office_Death"); }
// Without this stop the clip would loop and play both sounds again.
void target_officeworker_death_657::frame169() { stop(); }

}  // namespace longshot
