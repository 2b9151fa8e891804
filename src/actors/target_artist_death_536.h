#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// The painter's death: a cry, then he lies still from frame 74.
class target_artist_death_536 : public platform::MovieClip {
public:
    target_artist_death_536();

    void frame1();
    void frame74();
};

}  // namespace longshot
