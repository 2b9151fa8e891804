/*
 * Reports the escape through the shared escapeOwnRecord once the run reaches frame 95, which is
 * index 94.
 */
#include "actors/target_buildersaw_escape_572.h"

#include "actors/ActorScripts.h"

namespace longshot {

target_buildersaw_escape_572::target_buildersaw_escape_572() {
    addFrameScript(94, &target_buildersaw_escape_572::frame95);
}

void target_buildersaw_escape_572::frame95() { ActorScripts::escapeOwnRecord(*this, Tname); }

}  // namespace longshot
