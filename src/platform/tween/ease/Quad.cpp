/*
 * Binds the three eases to the same formulas as Power1, as compile-time constants.
 */
#include "platform/tween/ease/Quad.h"

#include "platform/tween/ease/EaseFormulas.h"

namespace platform {

constinit const Ease Quad::easeIn{&EaseFormulas::quadIn};
constinit const Ease Quad::easeOut{&EaseFormulas::quadOut};
constinit const Ease Quad::easeInOut{&EaseFormulas::quadInOut};

}  // namespace platform
