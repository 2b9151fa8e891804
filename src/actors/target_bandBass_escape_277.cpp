/*
 * Delays the escape report until frame 121, so the flight must play that far to count.
 */
#include "actors/target_bandBass_escape_277.h"

#include "actors/ActorScripts.h"

namespace longshot {

target_bandBass_escape_277::target_bandBass_escape_277() { addFrameScript(120, &target_bandBass_escape_277::frame121); }

void target_bandBass_escape_277::frame121() { ActorScripts::escapeOwnRecord(*this, Tname); }

}  // namespace longshot
