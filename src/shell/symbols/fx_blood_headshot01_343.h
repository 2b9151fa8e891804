#pragma once

#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// A head-shot blood effect; plays once and holds.
class fx_blood_headshot01_343 : public StopOnFrames {
public:
    fx_blood_headshot01_343();
};

}  // namespace longshot
