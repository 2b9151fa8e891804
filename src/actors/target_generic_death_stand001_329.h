#pragma once

#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// The first standing death, a body of the generic person's death holders; stops on its last
// frame.
class target_generic_death_stand001_329 : public StopOnFrames {
public:
    target_generic_death_stand001_329();
};

}  // namespace longshot
