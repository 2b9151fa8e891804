/*
 * Defines the shared circular eases, initialised at compile time, ahead of any dynamic
 * initialisation.
 */
#include "platform/tween/ease/Circ.h"

#include "platform/tween/ease/EaseFormulas.h"

namespace platform {

constinit const Ease Circ::easeIn{&EaseFormulas::circIn};
constinit const Ease Circ::easeOut{&EaseFormulas::circOut};
constinit const Ease Circ::easeInOut{&EaseFormulas::circInOut};

}  // namespace platform
