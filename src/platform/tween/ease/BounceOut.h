#pragma once

#include "platform/tween/ease/Ease.h"
#include "platform/tween/ease/EaseFormulas.h"

namespace platform {

// Bounce::easeOut as a class of its own (GreenSock v12 names it this way).
class BounceOut : public Ease {
public:
    constexpr BounceOut() : Ease(&EaseFormulas::bounceOut) {}

    static const Ease ease;
};

}  // namespace platform
