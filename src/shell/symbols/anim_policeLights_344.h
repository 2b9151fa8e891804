#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// Police lights, from a random start so copies run out of step; loop from "loop".
class anim_policeLights_344 : public platform::MovieClip {
public:
    anim_policeLights_344();

    void frame1();
    void frame18();

    int randomNr = 0;
};

}  // namespace longshot
