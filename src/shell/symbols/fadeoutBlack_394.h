#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// A fade to black: rests on 1, played from 2 it runs to 30 and wraps.
class fadeoutBlack_394 : public platform::MovieClip {
public:
    fadeoutBlack_394();

    void frame1();
    void frame30();
};

}  // namespace longshot
