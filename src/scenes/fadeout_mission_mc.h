#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// The mission's fade to black: idle on frame 1, played from frame 2 when the
// mission ends, stopping black on its last frame.
class fadeout_mission_mc : public platform::MovieClip {
public:
    fadeout_mission_mc();

    void frame1();
    void frameLast();
};

}  // namespace longshot
