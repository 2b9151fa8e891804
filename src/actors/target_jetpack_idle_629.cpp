/*
 * Hands this clip to streamingSoundSetup on frame 2, and again each time the timeline loops.
 */
#include "actors/target_jetpack_idle_629.h"

#include "core/MainTimeline.h"

namespace longshot {

target_jetpack_idle_629::target_jetpack_idle_629() { addFrameScript(1, &target_jetpack_idle_629::frame2); }

void target_jetpack_idle_629::frame2() { MainTimeline::root().streamingSoundSetup(*this); }

}  // namespace longshot
