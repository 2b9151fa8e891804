#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// The hub tutorial overlay: frame 1 closed, the labels "firstCityMapVisit",
// "secondCityMapVisit" and "dealer2Presentation" each hold one guide or
// presentation. Every frame stops.
class screen_tutorial_97 : public platform::MovieClip {
public:
    screen_tutorial_97();

    void frame1();
    void frame2();
    void frame3();
    void frame4();
    void frame5();
};

}  // namespace longshot
