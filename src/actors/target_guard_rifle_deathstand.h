#pragma once

#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// A standing guard's death, a body of the generic person's death holders; stops on its last
// frame.
class target_guard_rifle_deathstand : public StopOnFrames {
public:
    target_guard_rifle_deathstand();
};

}  // namespace longshot
