/*
 * Binds the three eases to the same quintic formulas as Power4, as compile-time constants.
 */
#include "platform/tween/ease/Quint.h"

#include "platform/tween/ease/EaseFormulas.h"

namespace platform {

constinit const Ease Quint::easeIn{&EaseFormulas::quintIn};
constinit const Ease Quint::easeOut{&EaseFormulas::quintOut};
constinit const Ease Quint::easeInOut{&EaseFormulas::quintInOut};

}  // namespace platform
