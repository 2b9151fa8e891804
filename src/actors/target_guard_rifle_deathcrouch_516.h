#pragma once

#include "actors/GuardRifleClip.h"

namespace longshot {

// A crouching guard's death: reflex shots as he falls, then he lies still.
class target_guard_rifle_deathcrouch_516 : public GuardRifleClip {
public:
    target_guard_rifle_deathcrouch_516();

    void frame113();
};

}  // namespace longshot
