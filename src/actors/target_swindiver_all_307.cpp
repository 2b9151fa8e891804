/*
 * Registers the diver through SpecialActor on frame 1 and scripts nothing else.
 */
#include "actors/target_swindiver_all_307.h"

namespace longshot {

target_swindiver_all_307::target_swindiver_all_307() { addFrameScript(0, &target_swindiver_all_307::frame1); }

void target_swindiver_all_307::frame1() { registerActor(); }

}  // namespace longshot
