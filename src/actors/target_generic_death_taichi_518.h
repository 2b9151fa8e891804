#pragma once

#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// The tai chi death, a body of the generic person's death holders; stops on its last
// frame.
class target_generic_death_taichi_518 : public StopOnFrames {
public:
    target_generic_death_taichi_518();
};

}  // namespace longshot
