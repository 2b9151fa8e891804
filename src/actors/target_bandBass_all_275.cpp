/*
 * Hands registration to SpecialActor as soon as frame 1 runs.
 */
#include "actors/target_bandBass_all_275.h"

namespace longshot {

target_bandBass_all_275::target_bandBass_all_275() { addFrameScript(0, &target_bandBass_all_275::frame1); }

void target_bandBass_all_275::frame1() { registerActor(); }

}  // namespace longshot
