#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// The spotter at work over the scope: rests on frame 1, played from 2 it
// runs once and comes back to rest. Touches pass through it.
class anim_spotter_calc_mc : public platform::MovieClip {
public:
    anim_spotter_calc_mc();

    void frame1();
};

}  // namespace longshot
