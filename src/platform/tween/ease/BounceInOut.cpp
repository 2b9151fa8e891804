/*
 * Defines the shared in-out bounce ease as a compile-time constant.
 */
#include "platform/tween/ease/BounceInOut.h"

namespace platform {

constinit const Ease BounceInOut::ease{&EaseFormulas::bounceInOut};

}  // namespace platform
