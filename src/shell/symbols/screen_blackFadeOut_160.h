#pragma once

#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// A black fade: rests on 1, played from 2 it holds on 31.
class screen_blackFadeOut_160 : public StopOnFrames {
public:
    screen_blackFadeOut_160();
};

}  // namespace longshot
