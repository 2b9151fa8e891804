#pragma once

#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// The no-connection panel, one state per frame.
class holder_anim_noInternet_94 : public StopOnFrames {
public:
    holder_anim_noInternet_94();
};

}  // namespace longshot
