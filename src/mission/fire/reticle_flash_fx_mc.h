#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// The muzzle flash: rests on frame 1, flashes from frame 2 and comes back to rest.
class reticle_flash_fx_mc : public platform::MovieClip {
public:
    reticle_flash_fx_mc();

    void frame1();
    void frame6();
};

}  // namespace longshot
