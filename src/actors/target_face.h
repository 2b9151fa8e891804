#pragma once

#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// The face looks: one frame per face id, by label or number; frame 1 stops.
class target_face : public StopOnFrames {
public:
    target_face();
};

}  // namespace longshot
