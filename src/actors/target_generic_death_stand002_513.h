#pragma once

#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// The second standing death, a body of the generic person's death holders; stops on its last
// frame.
class target_generic_death_stand002_513 : public StopOnFrames {
public:
    target_generic_death_stand002_513();
};

}  // namespace longshot
