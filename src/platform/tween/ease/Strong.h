#pragma once

#include "platform/tween/ease/Ease.h"

namespace platform {

// Quintic curves (the same as Quint and Power4).
class Strong {
public:
    static const Ease easeIn;
    static const Ease easeOut;
    static const Ease easeInOut;

    Strong() = delete;
};

}  // namespace platform
