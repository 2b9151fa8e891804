#pragma once

#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// The third standing death, a body of the generic person's death holders; stops on its last
// frame.
class target_generic_death_stand003_324 : public StopOnFrames {
public:
    target_generic_death_stand003_324();
};

}  // namespace longshot
