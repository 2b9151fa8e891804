#pragma once

#include "platform/tween/ease/Ease.h"

namespace platform {

// Exponential curves; easeIn sits 0.001 below the textbook curve inside the range, as in GreenSock
// v12.
class Expo {
public:
    static const Ease easeIn;
    static const Ease easeOut;
    static const Ease easeInOut;

    Expo() = delete;
};

}  // namespace platform
