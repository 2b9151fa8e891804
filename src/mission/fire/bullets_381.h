#pragma once

#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// The HUD bullet icons.
class bullets_381 : public StopOnFrames {
public:
    bullets_381();
};

}  // namespace longshot
