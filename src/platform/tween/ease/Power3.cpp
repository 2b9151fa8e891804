/*
 * Binds the three eases to the shared quartic formulas at compile time, needing no start-up code.
 */
#include "platform/tween/ease/Power3.h"

#include "platform/tween/ease/EaseFormulas.h"

namespace platform {

constinit const Ease Power3::easeIn{&EaseFormulas::quartIn};
constinit const Ease Power3::easeOut{&EaseFormulas::quartOut};
constinit const Ease Power3::easeInOut{&EaseFormulas::quartInOut};

}  // namespace platform
