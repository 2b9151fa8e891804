#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// The HUD bullet icons.
class bullets_381 : public platform::MovieClip {
public:
    bullets_381();

    void frame1();
};

}  // namespace longshot
