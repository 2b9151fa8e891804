#pragma once

#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// A metal impact; plays once and holds.
class fx_impact_metal01_72 : public StopOnFrames {
public:
    fx_impact_metal01_72();
};

}  // namespace longshot
