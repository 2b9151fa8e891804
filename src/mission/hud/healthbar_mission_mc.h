#pragma once

#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// The player's health in the guard scenes: frame n + 1 shows n points.
class healthbar_mission_mc : public StopOnFrames {
public:
    healthbar_mission_mc();
};

}  // namespace longshot
