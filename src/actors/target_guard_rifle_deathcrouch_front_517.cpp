/*
 * Times a death clip's rifle shots, shows the weapon that the enclosing genericTarget names, then
 * halts the clip at frame 106.
 */
#include "actors/target_guard_rifle_deathcrouch_front_517.h"

#include "actors/ActorScripts.h"
#include "actors/genericTarget.h"

namespace longshot {

target_guard_rifle_deathcrouch_front_517::target_guard_rifle_deathcrouch_front_517() {
    // Script indices count from 0, so 54 runs frame55 and 105 runs frame106.
    addFrameScript(54, &target_guard_rifle_deathcrouch_front_517::frame55, 105,
                   &target_guard_rifle_deathcrouch_front_517::frame106);
    shotsOn("guard_ak47_shot1", {21, 47, 63, 69});
}

void target_guard_rifle_deathcrouch_front_517::frame55() {
    weapon_holder->gotoAndStop(genericTarget::of(ActorScripts::container(*this)).wpnID);
}
void target_guard_rifle_deathcrouch_front_517::frame106() { stop(); }

}  // namespace longshot
