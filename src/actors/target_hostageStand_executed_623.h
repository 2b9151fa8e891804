#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// The hostage held at gunpoint: if her captor ("T1") is dead by frame 27 she
// ducks away (her container goes to "react"); at frame 31 the shot kills
// her; at 115 she lies still.
class target_hostageStand_executed_623 : public platform::MovieClip {
public:
    target_hostageStand_executed_623();

    void frame27();
    void frame31();
    void frame115();
};

}  // namespace longshot
