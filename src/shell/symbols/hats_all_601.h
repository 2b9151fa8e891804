#pragma once

#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// A hat, one per frame.
class hats_all_601 : public StopOnFrames {
public:
    hats_all_601();
};

}  // namespace longshot
