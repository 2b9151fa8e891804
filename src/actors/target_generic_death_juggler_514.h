#pragma once

#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// The juggler's death, a body of the generic person's death holders; stops on its last
// frame.
class target_generic_death_juggler_514 : public StopOnFrames {
public:
    target_generic_death_juggler_514();
};

}  // namespace longshot
