/*
 * Raises realReacting at frame 3, which makes falling cans leave the couple alone, and reports the
 * escape at frame 99.
 */
#include "actors/target_carnivalshooter_escape_321.h"

#include "actors/ActorScripts.h"
#include "actors/target_carnivalshooter_ALL_318.h"

namespace longshot {

target_carnivalshooter_escape_321::target_carnivalshooter_escape_321() {
    addFrameScript(2, &target_carnivalshooter_escape_321::frame3, 98, &target_carnivalshooter_escape_321::frame99);
}

void target_carnivalshooter_escape_321::frame3() {
    // The cast guards against a container that is not the shooter; the flag is then not set.
    if (auto* shooter = dynamic_cast<target_carnivalshooter_ALL_318*>(&ActorScripts::container(*this)))
        shooter->realReacting = true;
}
void target_carnivalshooter_escape_321::frame99() { ActorScripts::escapeOwnRecord(*this, Tname); }

}  // namespace longshot
