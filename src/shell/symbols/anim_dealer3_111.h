#pragma once

#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// The third dealer's portrait animation; plays once and holds.
class anim_dealer3_111 : public StopOnFrames {
public:
    anim_dealer3_111();
};

}  // namespace longshot
