#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// The batter waits for his pitch, his sound on every pass.
class target_baseballguy_idle_545 : public platform::MovieClip {
public:
    target_baseballguy_idle_545();

    void frame2();
};

}  // namespace longshot
