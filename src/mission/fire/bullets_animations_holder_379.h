#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"

namespace longshot {

// Holder of the HUD bullet icons.
class bullets_animations_holder_379 : public platform::MovieClip {
public:
    bullets_animations_holder_379();

    void frame1();

    platform::NamedChild<platform::MovieClip> bullets{this, "bullets"};
};

}  // namespace longshot
