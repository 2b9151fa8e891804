/*
 * Binds the three eases to the shared cubic formulas at compile time, needing no start-up code.
 */
#include "platform/tween/ease/Power2.h"

#include "platform/tween/ease/EaseFormulas.h"

namespace platform {

constinit const Ease Power2::easeIn{&EaseFormulas::cubicIn};
constinit const Ease Power2::easeOut{&EaseFormulas::cubicOut};
constinit const Ease Power2::easeInOut{&EaseFormulas::cubicInOut};

}  // namespace platform
