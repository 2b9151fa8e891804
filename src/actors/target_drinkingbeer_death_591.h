#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// The drinker's death: his death sound, a grunt, and 167 frames.
class target_drinkingbeer_death_591 : public platform::MovieClip {
public:
    target_drinkingbeer_death_591();

    void frame1();
    void frame2();
    void frame167();
};

}  // namespace longshot
