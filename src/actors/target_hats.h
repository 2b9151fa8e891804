#pragma once

#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// The hat looks: one frame per hat id, by label or number; frame 1 stops.
class target_hats : public StopOnFrames {
public:
    target_hats();
};

}  // namespace longshot
