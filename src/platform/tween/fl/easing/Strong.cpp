/*
 * Passes time, start, change and duration to the shared Penner adapter; the three functions differ
 * only in which quintic formula they hand it.
 */
#include "platform/tween/fl/easing/Strong.h"

#include "platform/tween/ease/EaseFormulas.h"

namespace platform::fl::easing {

double Strong::easeIn(double t, double b, double c, double d) {
    return EaseFormulas::penner(&EaseFormulas::quintIn, t, b, c, d);
}

double Strong::easeOut(double t, double b, double c, double d) {
    return EaseFormulas::penner(&EaseFormulas::quintOut, t, b, c, d);
}

double Strong::easeInOut(double t, double b, double c, double d) {
    return EaseFormulas::penner(&EaseFormulas::quintInOut, t, b, c, d);
}

}  // namespace platform::fl::easing
