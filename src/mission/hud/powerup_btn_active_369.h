#pragma once

#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// The in-use glow of a power-up button; it holds on its frame 33.
class powerup_btn_active_369 : public StopOnFrames {
public:
    powerup_btn_active_369();
};

}  // namespace longshot
