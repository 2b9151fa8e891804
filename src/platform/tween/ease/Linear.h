#pragma once

#include "platform/tween/ease/Ease.h"

namespace platform {

// Linear (steady) motion; every name is the same straight line.
class Linear {
public:
    static const Ease easeNone;
    static const Ease easeIn;
    static const Ease easeOut;
    static const Ease easeInOut;
    static const Ease ease;

    Linear() = delete;
};

}  // namespace platform
