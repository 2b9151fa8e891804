#pragma once

#include "platform/tween/ease/Ease.h"
#include "platform/tween/ease/EaseFormulas.h"

namespace platform {

// Bounce::easeInOut as a class of its own; an instance is the ease, so the game can pass
// `BounceInOut()` where it passed the class.
class BounceInOut : public Ease {
public:
    constexpr BounceInOut() : Ease(&EaseFormulas::bounceInOut) {}

    static const Ease ease;
};

}  // namespace platform
