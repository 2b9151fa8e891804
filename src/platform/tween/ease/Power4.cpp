/*
 * Binds the three eases to the shared quintic formulas at compile time, needing no start-up code.
 */
#include "platform/tween/ease/Power4.h"

#include "platform/tween/ease/EaseFormulas.h"

namespace platform {

constinit const Ease Power4::easeIn{&EaseFormulas::quintIn};
constinit const Ease Power4::easeOut{&EaseFormulas::quintOut};
constinit const Ease Power4::easeInOut{&EaseFormulas::quintInOut};

}  // namespace platform
