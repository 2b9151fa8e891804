/*
 * Passes time, start, change and duration to the shared Penner adapter; the three functions differ
 * only in which quadratic formula they hand it.
 */
#include "platform/tween/fl/easing/Regular.h"

#include "platform/tween/ease/EaseFormulas.h"

namespace platform::fl::easing {

double Regular::easeIn(double t, double b, double c, double d) {
    return EaseFormulas::penner(&EaseFormulas::quadIn, t, b, c, d);
}

double Regular::easeOut(double t, double b, double c, double d) {
    return EaseFormulas::penner(&EaseFormulas::quadOut, t, b, c, d);
}

double Regular::easeInOut(double t, double b, double c, double d) {
    return EaseFormulas::penner(&EaseFormulas::quadInOut, t, b, c, d);
}

}  // namespace platform::fl::easing
