#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"

namespace longshot {

// A muzzle flash whose flash is drawn from a cached bitmap.
class anim_flash_360 : public platform::MovieClip {
public:
    anim_flash_360();

    void frame1();

    platform::NamedChild<platform::MovieClip> flash_mc{this, "flash_mc"};
};

}  // namespace longshot
