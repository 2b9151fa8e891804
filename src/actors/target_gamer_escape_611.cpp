/*
 * Lets the animation play for 72 frames before calling the shared escape routine.
 */
#include "actors/target_gamer_escape_611.h"

#include "actors/ActorScripts.h"

namespace longshot {

target_gamer_escape_611::target_gamer_escape_611() { addFrameScript(72, &target_gamer_escape_611::frame73); }

void target_gamer_escape_611::frame73() { ActorScripts::escapeOwnRecord(*this, Tname); }

}  // namespace longshot
