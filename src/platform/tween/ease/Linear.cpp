/*
 * Binds all five names to the one linear formula at compile time, so picking a different name
 * never changes the motion.
 */
#include "platform/tween/ease/Linear.h"

#include "platform/tween/ease/EaseFormulas.h"

namespace platform {

constinit const Ease Linear::easeNone{&EaseFormulas::linear};
constinit const Ease Linear::easeIn{&EaseFormulas::linear};
constinit const Ease Linear::easeOut{&EaseFormulas::linear};
constinit const Ease Linear::easeInOut{&EaseFormulas::linear};
constinit const Ease Linear::ease{&EaseFormulas::linear};

}  // namespace platform
