#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// Shot, he drops into the water; still from 101.
class target_jetpack_death_635 : public platform::MovieClip {
public:
    target_jetpack_death_635();

    void frame1();
    void frame101();
};

}  // namespace longshot
