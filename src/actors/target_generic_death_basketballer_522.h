#pragma once

#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// The forward fall, a body of the generic person's death holders; stops on its last
// frame.
class target_generic_death_basketballer_522 : public StopOnFrames {
public:
    target_generic_death_basketballer_522();
};

}  // namespace longshot
