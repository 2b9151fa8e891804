/*
 * Binds the three eases to the shared sine formulas at compile time as constants.
 */
#include "platform/tween/ease/Sine.h"

#include "platform/tween/ease/EaseFormulas.h"

namespace platform {

constinit const Ease Sine::easeIn{&EaseFormulas::sineIn};
constinit const Ease Sine::easeOut{&EaseFormulas::sineOut};
constinit const Ease Sine::easeInOut{&EaseFormulas::sineInOut};

}  // namespace platform
