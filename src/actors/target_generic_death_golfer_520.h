#pragma once

#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// The golfer's death, a body of the generic person's death holders; stops on its last
// frame.
class target_generic_death_golfer_520 : public StopOnFrames {
public:
    target_generic_death_golfer_520();
};

}  // namespace longshot
