/*
 * Passes time, start, change and duration to the shared Penner adapter; the three functions differ
 * only in which bounce formula they hand it.
 */
#include "platform/tween/fl/easing/Bounce.h"

#include "platform/tween/ease/EaseFormulas.h"

namespace platform::fl::easing {

double Bounce::easeIn(double t, double b, double c, double d) {
    return EaseFormulas::penner(&EaseFormulas::bounceIn, t, b, c, d);
}

double Bounce::easeOut(double t, double b, double c, double d) {
    return EaseFormulas::penner(&EaseFormulas::bounceOut, t, b, c, d);
}

double Bounce::easeInOut(double t, double b, double c, double d) {
    return EaseFormulas::penner(&EaseFormulas::bounceInOut, t, b, c, d);
}

}  // namespace platform::fl::easing
