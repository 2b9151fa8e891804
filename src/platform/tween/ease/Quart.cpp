/*
 * Binds the three eases to the same quartic formulas as Power3, as compile-time constants.
 */
#include "platform/tween/ease/Quart.h"

#include "platform/tween/ease/EaseFormulas.h"

namespace platform {

constinit const Ease Quart::easeIn{&EaseFormulas::quartIn};
constinit const Ease Quart::easeOut{&EaseFormulas::quartOut};
constinit const Ease Quart::easeInOut{&EaseFormulas::quartInOut};

}  // namespace platform
