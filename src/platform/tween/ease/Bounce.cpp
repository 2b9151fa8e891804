/*
 * Defines the shared bounce eases, initialised at compile time so other static objects can use
 * them.
 */
#include "platform/tween/ease/Bounce.h"

#include "platform/tween/ease/EaseFormulas.h"

namespace platform {

constinit const Ease Bounce::easeIn{&EaseFormulas::bounceIn};
constinit const Ease Bounce::easeOut{&EaseFormulas::bounceOut};
constinit const Ease Bounce::easeInOut{&EaseFormulas::bounceInOut};

}  // namespace platform
