#pragma once

#include "platform/tween/ease/Ease.h"

namespace platform {

// Quintic curves (the same as Strong and Power4).
class Quint {
public:
    static const Ease easeIn;
    static const Ease easeOut;
    static const Ease easeInOut;

    Quint() = delete;
};

}  // namespace platform
