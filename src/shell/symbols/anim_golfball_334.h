#pragma once

#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// A golf ball: rests on 1, played from 2 it holds on 80.
class anim_golfball_334 : public StopOnFrames {
public:
    anim_golfball_334();
};

}  // namespace longshot
