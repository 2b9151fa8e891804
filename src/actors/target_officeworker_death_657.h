#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// The office worker's death: a grunt, his cry one frame later; still from 169.
class target_officeworker_death_657 : public platform::MovieClip {
public:
    target_officeworker_death_657();

    void frame1();
    void frame2();
    void frame169();
};

}  // namespace longshot
