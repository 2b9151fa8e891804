/*
 * Spreads two sounds over the first two frames and then holds the final pose.
 */
#include "actors/target_drinkingbeer_death_591.h"

#include "core/MainTimeline.h"

namespace longshot {

target_drinkingbeer_death_591::target_drinkingbeer_death_591() {
    addFrameScript(0, &target_drinkingbeer_death_591::frame1, 1, &target_drinkingbeer_death_591::frame2, 166,
                   &target_drinkingbeer_death_591::frame167);
}

void target_drinkingbeer_death_591::frame1() { MainTimeline::root().playTargetSound("BarGuy_Death"); }
void target_drinkingbeer_death_591::frame2() { MainTimeline::root().playSound("voiceGrunt1"); }
// Without this stop the timeline would wrap to frame 1 and play both sounds again.
void target_drinkingbeer_death_591::frame167() { stop(); }

}  // namespace longshot
