/*
 * Binds all four names to the same linear formula as compile-time constants, so they are
 * interchangeable.
 */
#include "platform/tween/ease/Power0.h"

#include "platform/tween/ease/EaseFormulas.h"

namespace platform {

constinit const Ease Power0::easeIn{&EaseFormulas::linear};
constinit const Ease Power0::easeOut{&EaseFormulas::linear};
constinit const Ease Power0::easeInOut{&EaseFormulas::linear};
constinit const Ease Power0::easeNone{&EaseFormulas::linear};

}  // namespace platform
