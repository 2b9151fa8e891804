#pragma once

#include "core/NaN.h"
#include "platform/display/MovieClip.h"

namespace longshot {

// A contestant eating: he starts at a random frame below 20; frames 223 to
// 405 loop.
class target_eatingcontestant_idle_600 : public platform::MovieClip {
public:
    target_eatingcontestant_idle_600();

    void frame1();
    void frame405();

    double randomNumber = NaN;
};

}  // namespace longshot
