#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// The red flash of a hit on the player, drawn from a cached bitmap.
class fx_playerHit_375 : public platform::MovieClip {
public:
    fx_playerHit_375();

    void frame1();
};

}  // namespace longshot
