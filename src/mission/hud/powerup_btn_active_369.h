#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// The in-use glow of a power-up button; it holds on its frame 33.
class powerup_btn_active_369 : public platform::MovieClip {
public:
    powerup_btn_active_369();

    void frame33();
};

}  // namespace longshot
