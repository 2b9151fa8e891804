#pragma once

#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// The energy icon.
class ic_energy_12 : public StopOnFrames {
public:
    ic_energy_12();
};

}  // namespace longshot
