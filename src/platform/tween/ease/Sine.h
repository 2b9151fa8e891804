/*
 * Declares three shared sine eases on a class that cannot be instantiated.
 */
#pragma once

#include "platform/tween/ease/Ease.h"

namespace platform {

// Sine curves.
class Sine {
public:
    static const Ease easeIn;
    static const Ease easeOut;
    static const Ease easeInOut;

    Sine() = delete;
};

}  // namespace platform
