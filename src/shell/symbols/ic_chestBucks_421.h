#pragma once

#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// Chest reward icon: bucks.
class ic_chestBucks_421 : public StopOnFrames {
public:
    ic_chestBucks_421();
};

}  // namespace longshot
