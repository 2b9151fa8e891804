#pragma once

#include "platform/tween/ease/Ease.h"

namespace platform {

// Quintic curves (the same as Quint and Strong).
class Power4 {
public:
    static const Ease easeIn;
    static const Ease easeOut;
    static const Ease easeInOut;

    Power4() = delete;
};

}  // namespace platform
