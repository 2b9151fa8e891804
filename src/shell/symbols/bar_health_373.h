#pragma once

#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// The player health bar.
class bar_health_373 : public StopOnFrames {
public:
    bar_health_373();
};

}  // namespace longshot
