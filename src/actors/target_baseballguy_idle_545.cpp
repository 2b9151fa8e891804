/*
 * Starts the idle sound from frame 2, so playback that loops through that frame starts it again.
 */
#include "actors/target_baseballguy_idle_545.h"

#include "core/MainTimeline.h"

namespace longshot {

target_baseballguy_idle_545::target_baseballguy_idle_545() { addFrameScript(1, &target_baseballguy_idle_545::frame2); }

void target_baseballguy_idle_545::frame2() { MainTimeline::root().playTargetSound("Baseball_Idle"); }

}  // namespace longshot
