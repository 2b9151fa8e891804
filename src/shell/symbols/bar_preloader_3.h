#pragma once

#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// The mission loading bar.
class bar_preloader_3 : public StopOnFrames {
public:
    bar_preloader_3();
};

}  // namespace longshot
