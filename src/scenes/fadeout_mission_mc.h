#pragma once

#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// The mission's fade to black: idle on frame 1, played from frame 2 when the
// mission ends, stopping black on its last frame.
class fadeout_mission_mc : public StopOnFrames {
public:
    fadeout_mission_mc();
};

}  // namespace longshot
