/*
 * Binds the three springy eases to their formulas as compile-time constants, ready before any
 * dynamic initialisation runs.
 */
#include "platform/tween/ease/Elastic.h"

#include "platform/tween/ease/EaseFormulas.h"

namespace platform {

constinit const Ease Elastic::easeIn{&EaseFormulas::elasticIn};
constinit const Ease Elastic::easeOut{&EaseFormulas::elasticOut};
constinit const Ease Elastic::easeInOut{&EaseFormulas::elasticInOut};

}  // namespace platform
