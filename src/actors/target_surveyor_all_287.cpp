/*
 * Calls registerActor on frame 1, the one frame that it scripts.
 */
#include "actors/target_surveyor_all_287.h"

namespace longshot {

target_surveyor_all_287::target_surveyor_all_287() { addFrameScript(0, &target_surveyor_all_287::frame1); }

void target_surveyor_all_287::frame1() { registerActor(); }

}  // namespace longshot
