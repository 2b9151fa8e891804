#pragma once

#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// The title art.
class LGS_title_test_1 : public StopOnFrames {
public:
    LGS_title_test_1();
};

}  // namespace longshot
