#pragma once

#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// Chest reward icon: power-ups.
class ic_chestPowerups_422 : public StopOnFrames {
public:
    ic_chestPowerups_422();
};

}  // namespace longshot
