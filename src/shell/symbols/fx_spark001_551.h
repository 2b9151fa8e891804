#pragma once

#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// Sparks; play once and hold.
class fx_spark001_551 : public StopOnFrames {
public:
    fx_spark001_551();
};

}  // namespace longshot
