/*
 * Ends the cheer at frame 71 by stopping this clip before backToIdle changes the state.
 */
#include "actors/target_carnivalgirl_cheer_328.h"

#include "actors/ActorScripts.h"

namespace longshot {

target_carnivalgirl_cheer_328::target_carnivalgirl_cheer_328() {
    addFrameScript(70, &target_carnivalgirl_cheer_328::frame71);
}

void target_carnivalgirl_cheer_328::frame71() {
    stop();
    ActorScripts::backToIdle(*this);
}

}  // namespace longshot
