#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// The exclamation marker of a newly unlocked map button: rests on 1, loops 2..100.
class utropstecken_mc_115 : public platform::MovieClip {
public:
    utropstecken_mc_115();

    void frame1();
    void frame100();
};

}  // namespace longshot
