#pragma once

#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// A shine at rest.
class anim_shine_14 : public StopOnFrames {
public:
    anim_shine_14();
};

}  // namespace longshot
