#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// The cowboy's death, his cry on the timeline.
class target_cowboy_death_585 : public platform::MovieClip {
public:
    target_cowboy_death_585();

    void frame1();
    void frame2();
    void frame174();
};

}  // namespace longshot
