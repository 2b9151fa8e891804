/*
 * Leaves the escape to the shared escapeOwnRecord, called with this clip and Tname at frame 80.
 */
#include "actors/target_boomguy_escape_568.h"

#include "actors/ActorScripts.h"

namespace longshot {

target_boomguy_escape_568::target_boomguy_escape_568() { addFrameScript(79, &target_boomguy_escape_568::frame80); }

void target_boomguy_escape_568::frame80() { ActorScripts::escapeOwnRecord(*this, Tname); }

}  // namespace longshot
