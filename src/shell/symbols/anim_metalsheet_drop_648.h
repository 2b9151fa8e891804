#pragma once

#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// A metal sheet dropping; plays once and holds.
class anim_metalsheet_drop_648 : public StopOnFrames {
public:
    anim_metalsheet_drop_648();
};

}  // namespace longshot
