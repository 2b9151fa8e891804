#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// The ringing phone turning towards the camera; holds on its last pose.
class cin_obj_phoneanglereverse_441 : public platform::MovieClip {
public:
    cin_obj_phoneanglereverse_441();

    void frame40();
};

}  // namespace longshot
