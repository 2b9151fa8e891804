/*
 * Defines the shared ease-out bounce as a compile-time constant.
 */
#include "platform/tween/ease/BounceOut.h"

namespace platform {

constinit const Ease BounceOut::ease{&EaseFormulas::bounceOut};

}  // namespace platform
