#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// The fade overlay of the tutorial screens: plays from frame 1 and rests at
// frames 11, 22 and 32.
class tutorial_fade_holder_104 : public platform::MovieClip {
public:
    tutorial_fade_holder_104();

    void frame11();
    void frame22();
    void frame32();
};

}  // namespace longshot
