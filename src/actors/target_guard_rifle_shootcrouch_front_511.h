#pragma once

#include "actors/GuardRifleClip.h"

namespace longshot {

// A guard drops to a crouch facing the player and fires bursts at him:
// the fourth shot of each burst is a hit attempt.
class target_guard_rifle_shootcrouch_front_511 : public GuardRifleClip {
public:
    target_guard_rifle_shootcrouch_front_511();

    void frame2();
};

}  // namespace longshot
