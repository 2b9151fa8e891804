#pragma once

#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// A toggle switch: off on 1, played from 2 it slides and holds on 15.
class btn_toggle_18 : public StopOnFrames {
public:
    btn_toggle_18();
};

}  // namespace longshot
