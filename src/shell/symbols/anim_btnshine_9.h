#pragma once


#include "core/NaN.h"
#include "platform/display/MovieClip.h"

namespace longshot {

// A shine sweeping over a button, from a random start so copies run out of step.
class anim_btnshine_9 : public platform::MovieClip {
public:
    anim_btnshine_9();

    void frame1();
    void frame627();

    double randomNumber = NaN;
};

}  // namespace longshot
