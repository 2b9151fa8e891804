#pragma once

#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// Chest reward icon: rifle parts.
class ic_rifleParts_420 : public StopOnFrames {
public:
    ic_rifleParts_420();
};

}  // namespace longshot
