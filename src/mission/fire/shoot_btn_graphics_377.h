#pragma once

#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// The fire button's face.
class shoot_btn_graphics_377 : public StopOnFrames {
public:
    shoot_btn_graphics_377();
};

}  // namespace longshot
