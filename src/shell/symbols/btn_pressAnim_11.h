#pragma once

#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// A press flash: rests on 1, played from 2 it holds on 5.
class btn_pressAnim_11 : public StopOnFrames {
public:
    btn_pressAnim_11();
};

}  // namespace longshot
