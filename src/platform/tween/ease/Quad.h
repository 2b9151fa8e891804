#pragma once

#include "platform/tween/ease/Ease.h"

namespace platform {

// Quadratic curves (the same as Power1).
class Quad {
public:
    static const Ease easeIn;
    static const Ease easeOut;
    static const Ease easeInOut;

    Quad() = delete;
};

}  // namespace platform
