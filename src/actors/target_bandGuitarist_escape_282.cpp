/*
 * Reports the escape at frame 106, once the flight has played through the 105 frames before it.
 */
#include "actors/target_bandGuitarist_escape_282.h"

#include "actors/ActorScripts.h"

namespace longshot {

target_bandGuitarist_escape_282::target_bandGuitarist_escape_282() {
    addFrameScript(105, &target_bandGuitarist_escape_282::frame106);
}

void target_bandGuitarist_escape_282::frame106() { ActorScripts::escapeOwnRecord(*this, Tname); }

}  // namespace longshot
