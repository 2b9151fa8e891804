#pragma once

#include "platform/tween/ease/Ease.h"

namespace platform {

// Quadratic curves (the same as Quad).
class Power1 {
public:
    static const Ease easeIn;
    static const Ease easeOut;
    static const Ease easeInOut;

    Power1() = delete;
};

}  // namespace platform
