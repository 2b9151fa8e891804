/*
 * Registers the actor through SpecialActor's registerActor when frame 1 runs.
 */
#include "actors/target_jetpack_all.h"

namespace longshot {

target_jetpack_all::target_jetpack_all() { addFrameScript(0, &target_jetpack_all::frame1); }

void target_jetpack_all::frame1() { registerActor(); }

}  // namespace longshot
