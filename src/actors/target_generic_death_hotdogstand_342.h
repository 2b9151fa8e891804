#pragma once

#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// The hot-dog seller's death; stops on its last frame.
class target_generic_death_hotdogstand_342 : public StopOnFrames {
public:
    target_generic_death_hotdogstand_342();
};

}  // namespace longshot
