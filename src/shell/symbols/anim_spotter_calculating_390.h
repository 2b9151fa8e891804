#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// The spotter at work: rests on 1, played from 2 it runs through 36.
class anim_spotter_calculating_390 : public platform::MovieClip {
public:
    anim_spotter_calculating_390();

    void frame1();
    void frame36();
};

}  // namespace longshot
