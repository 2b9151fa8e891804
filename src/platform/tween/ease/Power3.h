#pragma once

#include "platform/tween/ease/Ease.h"

namespace platform {

// Quartic curves (the same as Quart).
class Power3 {
public:
    static const Ease easeIn;
    static const Ease easeOut;
    static const Ease easeInOut;

    Power3() = delete;
};

}  // namespace platform
