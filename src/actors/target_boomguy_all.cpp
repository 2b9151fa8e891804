/*
 * Registers the actor on frame 1; the later frames have no script here.
 */
#include "actors/target_boomguy_all.h"

namespace longshot {

target_boomguy_all::target_boomguy_all() { addFrameScript(0, &target_boomguy_all::frame1); }

void target_boomguy_all::frame1() { registerActor(); }

}  // namespace longshot
