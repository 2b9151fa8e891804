#pragma once

#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// A laser-sight glint; plays once and holds.
class fx_lasersight_front_507 : public StopOnFrames {
public:
    fx_lasersight_front_507();
};

}  // namespace longshot
