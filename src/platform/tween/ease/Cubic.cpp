/*
 * Defines the shared cubic eases, initialised at compile time so that other static objects can use
 * them.
 */
#include "platform/tween/ease/Cubic.h"

#include "platform/tween/ease/EaseFormulas.h"

namespace platform {

constinit const Ease Cubic::easeIn{&EaseFormulas::cubicIn};
constinit const Ease Cubic::easeOut{&EaseFormulas::cubicOut};
constinit const Ease Cubic::easeInOut{&EaseFormulas::cubicInOut};

}  // namespace platform
