#pragma once

#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// The seated death, a body of the generic person's death holders; stops on its last
// frame.
class target_generic_sittingside_death_521 : public StopOnFrames {
public:
    target_generic_sittingside_death_521();
};

}  // namespace longshot
