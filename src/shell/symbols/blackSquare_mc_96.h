#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// A black border bar beyond the stage edge, drawn from a cached bitmap.
class blackSquare_mc_96 : public platform::MovieClip {
public:
    blackSquare_mc_96();

    void frame1();
};

}  // namespace longshot
