#pragma once

#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// The profile picture holder.
class ic_radivProfileHolder_122 : public StopOnFrames {
public:
    ic_radivProfileHolder_122();
};

}  // namespace longshot
