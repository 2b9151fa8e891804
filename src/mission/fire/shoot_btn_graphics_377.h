#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// The fire button's face.
class shoot_btn_graphics_377 : public platform::MovieClip {
public:
    shoot_btn_graphics_377();

    void frame1();
};

}  // namespace longshot
