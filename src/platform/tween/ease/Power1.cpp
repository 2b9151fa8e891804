/*
 * Binds the three eases to the shared quadratic formulas at compile time, needing no start-up
 * code.
 */
#include "platform/tween/ease/Power1.h"

#include "platform/tween/ease/EaseFormulas.h"

namespace platform {

constinit const Ease Power1::easeIn{&EaseFormulas::quadIn};
constinit const Ease Power1::easeOut{&EaseFormulas::quadOut};
constinit const Ease Power1::easeInOut{&EaseFormulas::quadInOut};

}  // namespace platform
