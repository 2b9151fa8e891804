#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"

namespace longshot {

// The reticle over the scope view. It takes no pointer input, so drags reach the view below.
class reticle_holder_359 : public platform::MovieClip {
public:
    reticle_holder_359();

    void frame1();

    platform::NamedChild<platform::MovieClip> flash_fx{this, "flash_fx"};
    platform::NamedChild<platform::MovieClip> reticle_mc{this, "reticle_mc"};
};

}  // namespace longshot
