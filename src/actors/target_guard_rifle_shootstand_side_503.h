#pragma once

#include "actors/GuardRifleClip.h"

namespace longshot {

// A standing guard fires sideways, never at the player.
class target_guard_rifle_shootstand_side_503 : public GuardRifleClip {
public:
    target_guard_rifle_shootstand_side_503();
};

}  // namespace longshot
