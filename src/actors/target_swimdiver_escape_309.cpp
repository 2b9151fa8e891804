/*
 * Calls escapeOwnRecord on frame 123 with this clip and its Tname, which marks the container
 * escaped.
 */
#include "actors/target_swimdiver_escape_309.h"

#include "actors/ActorScripts.h"

namespace longshot {

target_swimdiver_escape_309::target_swimdiver_escape_309() {
    addFrameScript(122, &target_swimdiver_escape_309::frame123);
}

void target_swimdiver_escape_309::frame123() { ActorScripts::escapeOwnRecord(*this, Tname); }

}  // namespace longshot
