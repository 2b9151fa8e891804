#pragma once

#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// The dealer level badge, one frame per level.
class ic_dealer_level_177 : public StopOnFrames {
public:
    ic_dealer_level_177();
};

}  // namespace longshot
