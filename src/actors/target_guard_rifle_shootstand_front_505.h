#pragma once

#include "actors/GuardRifleClip.h"

namespace longshot {

// A standing guard fires bursts at the player: the fourth shot of each
// burst is a hit attempt.
class target_guard_rifle_shootstand_front_505 : public GuardRifleClip {
public:
    target_guard_rifle_shootstand_front_505();
};

}  // namespace longshot
