/*
 * Raises the girl's realReacting flag early in the run and reports her escape at its end.
 */
#include "actors/target_carnivalgirl_escape_327.h"

#include "actors/ActorScripts.h"
#include "actors/target_carnivalgirl_ALL_325.h"

namespace longshot {

target_carnivalgirl_escape_327::target_carnivalgirl_escape_327() {
    addFrameScript(2, &target_carnivalgirl_escape_327::frame3, 92, &target_carnivalgirl_escape_327::frame93);
}

void target_carnivalgirl_escape_327::frame3() {
    // The flag lives on the container, so a container of another type is simply left alone.
    if (auto* girl = dynamic_cast<target_carnivalgirl_ALL_325*>(&ActorScripts::container(*this)))
        girl->realReacting = true;
}
void target_carnivalgirl_escape_327::frame93() { ActorScripts::escapeOwnRecord(*this, Tname); }

}  // namespace longshot
