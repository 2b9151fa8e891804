#pragma once

#include "actors/GuardRifleClip.h"

namespace longshot {

// A guard crouches and fires sideways, never at the player.
class target_guard_rifle_shootcrouch_side_504 : public GuardRifleClip {
public:
    target_guard_rifle_shootcrouch_side_504();
};

}  // namespace longshot
