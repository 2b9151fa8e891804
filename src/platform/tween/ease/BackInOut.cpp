/*
 * Defines the shared instance, with the overshoot left at its default.
 */
#include "platform/tween/ease/BackInOut.h"

namespace platform {

constinit const Ease BackInOut::ease{&EaseFormulas::backInOut};

}  // namespace platform
