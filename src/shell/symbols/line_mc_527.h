#pragma once

#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// A divider line: rests on 1, played from 2 it holds on 4.
class line_mc_527 : public StopOnFrames {
public:
    line_mc_527();
};

}  // namespace longshot
