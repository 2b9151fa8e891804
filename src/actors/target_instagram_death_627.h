#pragma once

#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// The cafe poser's death; stops on its last frame.
class target_instagram_death_627 : public StopOnFrames {
public:
    target_instagram_death_627();
};

}  // namespace longshot
