/*
 * Registers the actor through SpecialActor when frame 1 runs.
 */
#include "actors/target_host_all.h"

namespace longshot {

target_host_all::target_host_all() { addFrameScript(0, &target_host_all::frame1); }

void target_host_all::frame1() { registerActor(); }

}  // namespace longshot
