#pragma once

#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// The hard-mission badge of the mission board.
class hardMission_mc_182 : public StopOnFrames {
public:
    hardMission_mc_182();
};

}  // namespace longshot
