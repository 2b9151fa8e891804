#pragma once

#include "platform/tween/ease/Ease.h"

namespace platform {

// Springy curves; amplitude 1 and period 0.3 unless configured: Elastic::easeOut.config(amplitude,
// period).
class Elastic {
public:
    static const Ease easeIn;
    static const Ease easeOut;
    static const Ease easeInOut;

    Elastic() = delete;
};

}  // namespace platform
