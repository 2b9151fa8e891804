#pragma once

#include "platform/display/NamedChild.h"
#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// Holder of the HUD bullet icons.
class bullets_animations_holder_379 : public StopOnFrames {
public:
    bullets_animations_holder_379();

    platform::NamedChild<platform::MovieClip> bullets{this, "bullets"};
};

}  // namespace longshot
