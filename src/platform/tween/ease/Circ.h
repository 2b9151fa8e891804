/*
 * Groups three shared circular eases under a class that cannot be constructed.
 */
#pragma once

#include "platform/tween/ease/Ease.h"

namespace platform {

// Circular curves.
class Circ {
public:
    static const Ease easeIn;
    static const Ease easeOut;
    static const Ease easeInOut;

    Circ() = delete;
};

}  // namespace platform
