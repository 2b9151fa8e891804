#pragma once

#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// Sparks without smoke; play once and hold.
class fx_spark001_clean_407 : public StopOnFrames {
public:
    fx_spark001_clean_407();
};

}  // namespace longshot
