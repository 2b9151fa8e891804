#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// The screen flash of a hit on the player; touches pass through it.
class anim_playerHit_374 : public platform::MovieClip {
public:
    anim_playerHit_374();

    void frame1();
};

}  // namespace longshot
