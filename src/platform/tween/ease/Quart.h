#pragma once

#include "platform/tween/ease/Ease.h"

namespace platform {

// Quartic curves (the same as Power3).
class Quart {
public:
    static const Ease easeIn;
    static const Ease easeOut;
    static const Ease easeInOut;

    Quart() = delete;
};

}  // namespace platform
