#pragma once

#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// A carried prop, one frame per prop id; frame 1 stops.
class target_prop_holder_454 : public StopOnFrames {
public:
    target_prop_holder_454();
};

}  // namespace longshot
