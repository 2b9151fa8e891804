#pragma once

#include "actors/GuardRifleClip.h"
#include "platform/display/NamedChild.h"

namespace longshot {

// A guard crouching towards the player dies: four reflex shots, and his
// rifle shown again from frame 55.
class target_guard_rifle_deathcrouch_front_517 : public GuardRifleClip {
public:
    target_guard_rifle_deathcrouch_front_517();

    void frame55();
    void frame106();

    platform::NamedChild<platform::MovieClip> weapon_holder{this, "weapon_holder"};
};

}  // namespace longshot
