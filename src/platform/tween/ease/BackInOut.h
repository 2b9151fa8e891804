#pragma once

#include "platform/tween/ease/Ease.h"
#include "platform/tween/ease/EaseFormulas.h"

namespace platform {

// Back::easeInOut as a class of its own, with an optional overshoot.
class BackInOut : public Ease {
public:
    constexpr explicit BackInOut(double overshoot = kDefault) : Ease(&EaseFormulas::backInOut, overshoot) {}

    static const Ease ease;
};

}  // namespace platform
