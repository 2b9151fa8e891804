#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// The player's health in the guard scenes: frame n + 1 shows n points.
class healthbar_mission_mc : public platform::MovieClip {
public:
    healthbar_mission_mc();

    void frame1();
};

}  // namespace longshot
