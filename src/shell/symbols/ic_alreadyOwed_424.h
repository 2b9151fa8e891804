#pragma once

#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// The "already owned" stamp: rests on 1, played from 2 it holds on 50.
class ic_alreadyOwed_424 : public StopOnFrames {
public:
    ic_alreadyOwed_424();
};

}  // namespace longshot
