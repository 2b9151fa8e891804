#pragma once

#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// The fire button.
class shoot_btn_376 : public StopOnFrames {
public:
    shoot_btn_376();
};

}  // namespace longshot
