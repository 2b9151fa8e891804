/*
 * After 110 frames of running, frame 111 passes the clip and its `Tname` to the shared escape
 * routine.
 */
#include "actors/target_generic_escape_thugspraypaint_304.h"

#include "actors/ActorScripts.h"

namespace longshot {

target_generic_escape_thugspraypaint_304::target_generic_escape_thugspraypaint_304() {
    addFrameScript(110, &target_generic_escape_thugspraypaint_304::frame111);
}

void target_generic_escape_thugspraypaint_304::frame111() { ActorScripts::escapeOwnRecord(*this, Tname); }

}  // namespace longshot
