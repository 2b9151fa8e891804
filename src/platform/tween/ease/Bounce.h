/*
 * Groups three shared bounce eases under a class that cannot be constructed.
 */
#pragma once

#include "platform/tween/ease/Ease.h"

namespace platform {

// Bouncing curves.
class Bounce {
public:
    static const Ease easeIn;
    static const Ease easeOut;
    static const Ease easeInOut;

    Bounce() = delete;
};

}  // namespace platform
