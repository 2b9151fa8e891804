#pragma once

#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// A flash effect at rest.
class anim_flashfx_409 : public StopOnFrames {
public:
    anim_flashfx_409();
};

}  // namespace longshot
