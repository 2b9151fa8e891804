#pragma once

#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// The DJ's death, a body of the generic person's death holders; stops on its last
// frame.
class target_generic_death_DJ_519 : public StopOnFrames {
public:
    target_generic_death_DJ_519();
};

}  // namespace longshot
