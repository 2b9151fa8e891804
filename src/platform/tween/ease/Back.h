#pragma once

#include "platform/tween/ease/Ease.h"

namespace platform {

// Curves that overshoot (by 1.70158 unless configured: Back::easeOut.config(2.5)).
class Back {
public:
    static const Ease easeIn;
    static const Ease easeOut;
    static const Ease easeInOut;

    Back() = delete;
};

}  // namespace platform
