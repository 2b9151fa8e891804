#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// The first dealer's portrait: rests on 1, loops 2..360.
class anim_dealer1_99 : public platform::MovieClip {
public:
    anim_dealer1_99();

    void frame1();
    void frame360();
};

}  // namespace longshot
