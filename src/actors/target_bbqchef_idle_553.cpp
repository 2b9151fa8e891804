/*
 * Hooks the sizzle to frame 2, so it starts again whenever playback passes that frame.
 */
#include "actors/target_bbqchef_idle_553.h"

#include "core/MainTimeline.h"

namespace longshot {

target_bbqchef_idle_553::target_bbqchef_idle_553() { addFrameScript(1, &target_bbqchef_idle_553::frame2); }

void target_bbqchef_idle_553::frame2() { MainTimeline::root().playTargetSound("BBQ_IdleGriller"); }

}  // namespace longshot
