/*
 * Hands control to backToIdle at frame 27, index 26, so one shot plays before he aims again.
 */
#include "actors/target_carnivalshooter_shoot_323.h"

#include "actors/ActorScripts.h"

namespace longshot {

target_carnivalshooter_shoot_323::target_carnivalshooter_shoot_323() {
    addFrameScript(26, &target_carnivalshooter_shoot_323::frame27);
}

void target_carnivalshooter_shoot_323::frame27() { ActorScripts::backToIdle(*this); }

}  // namespace longshot
