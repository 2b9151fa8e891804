#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// The fire button.
class shoot_btn_376 : public platform::MovieClip {
public:
    shoot_btn_376();

    void frame1();
};

}  // namespace longshot
