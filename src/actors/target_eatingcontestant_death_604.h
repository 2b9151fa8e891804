#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// A contestant's death: a grunt, the contest's cry a frame later, still from 168.
class target_eatingcontestant_death_604 : public platform::MovieClip {
public:
    target_eatingcontestant_death_604();

    void frame1();
    void frame2();
    void frame168();
};

}  // namespace longshot
