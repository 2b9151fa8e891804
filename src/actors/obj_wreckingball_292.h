#pragma once

#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// The wrecking ball that stands in its scene's artwork; frame 1 stops.
class obj_wreckingball_292 : public StopOnFrames {
public:
    obj_wreckingball_292();
};

}  // namespace longshot
