#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// The pulsing target marker of the first mission; loops 1..70.
class anim_targetIndicator_107 : public platform::MovieClip {
public:
    anim_targetIndicator_107();

    void frame70();
};

}  // namespace longshot
