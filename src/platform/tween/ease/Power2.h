#pragma once

#include "platform/tween/ease/Ease.h"

namespace platform {

// Cubic curves (the same as Cubic).
class Power2 {
public:
    static const Ease easeIn;
    static const Ease easeOut;
    static const Ease easeInOut;

    Power2() = delete;
};

}  // namespace platform
