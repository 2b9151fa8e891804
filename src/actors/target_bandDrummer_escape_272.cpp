/*
 * Reports the escape from frame 121 alone; a clip removed before then reports none.
 */
#include "actors/target_bandDrummer_escape_272.h"

#include "actors/ActorScripts.h"

namespace longshot {

target_bandDrummer_escape_272::target_bandDrummer_escape_272() {
    addFrameScript(120, &target_bandDrummer_escape_272::frame121);
}

void target_bandDrummer_escape_272::frame121() { ActorScripts::escapeOwnRecord(*this, Tname); }

}  // namespace longshot
