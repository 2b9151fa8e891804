/*
 * Registers the actor from frame 1, leaving the work to SpecialActor.
 */
#include "actors/target_artist_all.h"

namespace longshot {

target_artist_all::target_artist_all() { addFrameScript(0, &target_artist_all::frame1); }

void target_artist_all::frame1() { registerActor(); }

}  // namespace longshot
