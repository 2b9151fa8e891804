#pragma once

#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// A rifle seen from the front: two frames, each stops.
class target_wpn_holder_front_506 : public StopOnFrames {
public:
    target_wpn_holder_front_506();
};

}  // namespace longshot
