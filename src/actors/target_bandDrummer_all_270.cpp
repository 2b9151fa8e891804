/*
 * Registers the drummer through SpecialActor when frame 1 runs, and scripts no other frame.
 */
#include "actors/target_bandDrummer_all_270.h"

namespace longshot {

target_bandDrummer_all_270::target_bandDrummer_all_270() { addFrameScript(0, &target_bandDrummer_all_270::frame1); }

void target_bandDrummer_all_270::frame1() { registerActor(); }

}  // namespace longshot
