#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// The phone screen going dark; holds on the dark screen.
class cin_obj_phoneanglereverseTurnOff_445 : public platform::MovieClip {
public:
    cin_obj_phoneanglereverseTurnOff_445();

    void frame40();
};

}  // namespace longshot
