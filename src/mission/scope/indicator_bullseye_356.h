#pragma once

#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// The spotter's bullseye: plays its animation once and holds the last frame.
class indicator_bullseye_356 : public StopOnFrames {
public:
    indicator_bullseye_356();
};

}  // namespace longshot
