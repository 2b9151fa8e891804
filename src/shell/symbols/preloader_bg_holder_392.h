#pragma once

#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// The mission loading backgrounds, one picture per frame.
class preloader_bg_holder_392 : public StopOnFrames {
public:
    preloader_bg_holder_392();
};

}  // namespace longshot
