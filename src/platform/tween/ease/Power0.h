#pragma once

#include "platform/tween/ease/Ease.h"

namespace platform {

// No easing: every name is linear.
class Power0 {
public:
    static const Ease easeIn;
    static const Ease easeOut;
    static const Ease easeInOut;
    static const Ease easeNone;

    Power0() = delete;
};

}  // namespace platform
