#pragma once

#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// A rifle dropping in; plays once and holds.
class anim_carnivalRifleDrop_322 : public StopOnFrames {
public:
    anim_carnivalRifleDrop_322();
};

}  // namespace longshot
