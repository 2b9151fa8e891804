#pragma once

#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// The running death, a body of the generic person's death holders; stops on its last
// frame.
class target_generic_death_run001_524 : public StopOnFrames {
public:
    target_generic_death_run001_524();
};

}  // namespace longshot
