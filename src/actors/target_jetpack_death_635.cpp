/*
 * Passes the clip's length to adjustResultsTime and plays a male death sound on frame 1, then
 * holds still at frame 101.
 */
#include "actors/target_jetpack_death_635.h"

#include "core/MainTimeline.h"

namespace longshot {

target_jetpack_death_635::target_jetpack_death_635() {
    addFrameScript(0, &target_jetpack_death_635::frame1, 100, &target_jetpack_death_635::frame101);
}

void target_jetpack_death_635::frame1() {
    MainTimeline& root = MainTimeline::root();
    root.adjustResultsTime(totalFrames());
    root.playMaleDeathSound();
}
void target_jetpack_death_635::frame101() { stop(); }

}  // namespace longshot
