#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// The friend's death: a grunt, still from 137.
class target_bbqfriend_death_564 : public platform::MovieClip {
public:
    target_bbqfriend_death_564();

    void frame1();
    void frame137();
};

}  // namespace longshot
