/*
 * Adapts the normalised back curves to start, change and duration. The four-argument forms pass s
 * as 0, which at() replaces with the default overshoot.
 */
#include "platform/tween/fl/easing/Back.h"

#include "platform/tween/ease/EaseFormulas.h"

namespace platform::fl::easing {

namespace {
double at(double (*f)(double, double, double), double t, double b, double c, double d, double s) {
    // Both ends are returned exactly, and a d of 0 never reaches the division. With t 5, d 10, b
    // 10 and c 100, the result is 10 + 100·f(0.5).
    if (t <= 0) return b;
    if (t >= d) return b + c;
    return b + c * f(t / d, s != 0 ? s : EaseFormulas::kBackOvershoot, 0);
}
}  // namespace

double Back::easeIn(double t, double b, double c, double d) { return easeIn(t, b, c, d, 0); }
double Back::easeIn(double t, double b, double c, double d, double s) {
    return at(&EaseFormulas::backIn, t, b, c, d, s);
}
double Back::easeOut(double t, double b, double c, double d) { return easeOut(t, b, c, d, 0); }
double Back::easeOut(double t, double b, double c, double d, double s) {
    return at(&EaseFormulas::backOut, t, b, c, d, s);
}
double Back::easeInOut(double t, double b, double c, double d) { return easeInOut(t, b, c, d, 0); }
double Back::easeInOut(double t, double b, double c, double d, double s) {
    return at(&EaseFormulas::backInOut, t, b, c, d, s);
}

}  // namespace platform::fl::easing
