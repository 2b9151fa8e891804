/*
 * Binds the exponential eases to their formulas at compile time; easeIn alone takes the GreenSock
 * variant.
 */
#include "platform/tween/ease/Expo.h"

#include "platform/tween/ease/EaseFormulas.h"

namespace platform {

constinit const Ease Expo::easeIn{&EaseFormulas::expoInGreenSock};
constinit const Ease Expo::easeOut{&EaseFormulas::expoOut};
constinit const Ease Expo::easeInOut{&EaseFormulas::expoInOut};

}  // namespace platform
