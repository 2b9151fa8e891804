#pragma once

#include "platform/tween/ease/Ease.h"

namespace platform {

// Cubic curves (the same as Power2).
class Cubic {
public:
    static const Ease easeIn;
    static const Ease easeOut;
    static const Ease easeInOut;

    Cubic() = delete;
};

}  // namespace platform
