#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// A coin or gold-bar icon of the currency fly-ins: frame "buck" shows the
// coin, frame "gold" the gold bar.
class ic_currencies : public platform::MovieClip {
public:
    ic_currencies();

    void frame1();

    // Seconds each of the icon's two tweens lasts.
    double randomTime = 0;
};

}  // namespace longshot
