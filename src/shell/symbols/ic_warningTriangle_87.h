#pragma once

#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// A warning triangle.
class ic_warningTriangle_87 : public StopOnFrames {
public:
    ic_warningTriangle_87();
};

}  // namespace longshot
