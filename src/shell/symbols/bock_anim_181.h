#pragma once

#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// A tick mark drawn once.
class bock_anim_181 : public StopOnFrames {
public:
    bock_anim_181();
};

}  // namespace longshot
