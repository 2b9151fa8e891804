#pragma once

#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// The blocked-purchase icon.
class ic_purchaseBlock_151 : public StopOnFrames {
public:
    ic_purchaseBlock_151();
};

}  // namespace longshot
