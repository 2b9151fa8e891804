#pragma once

#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// The success text effect; plays once and holds.
class anim_SuccessTextfx_405 : public StopOnFrames {
public:
    anim_SuccessTextfx_405();
};

}  // namespace longshot
