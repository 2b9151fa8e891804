#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// The red flash of a hit on the player: rests on frame 1, played from 2 it
// runs once and comes back to rest. Touches pass through it.
class playerHit_anim_mc : public platform::MovieClip {
public:
    playerHit_anim_mc();

    void frame1();
};

}  // namespace longshot
