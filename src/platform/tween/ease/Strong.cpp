/*
 * Binds the three eases to the same quintic formulas as Quint, as compile-time constants.
 */
#include "platform/tween/ease/Strong.h"

#include "platform/tween/ease/EaseFormulas.h"

namespace platform {

constinit const Ease Strong::easeIn{&EaseFormulas::quintIn};
constinit const Ease Strong::easeOut{&EaseFormulas::quintOut};
constinit const Ease Strong::easeInOut{&EaseFormulas::quintInOut};

}  // namespace platform
