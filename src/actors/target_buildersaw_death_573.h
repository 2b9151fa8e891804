#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// The woodworker's death: his cry one frame in, still from frame 242.
class target_buildersaw_death_573 : public platform::MovieClip {
public:
    target_buildersaw_death_573();

    void frame1();
    void frame2();
    void frame242();
};

}  // namespace longshot
