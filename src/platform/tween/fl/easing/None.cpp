#include "platform/tween/fl/easing/None.h"

#include "platform/tween/ease/EaseFormulas.h"

namespace platform::fl::easing {

namespace {
double at(double (*f)(double, double, double), double t, double b, double c, double d) {
    if (t <= 0) return b;
    if (t >= d) return b + c;
    return b + c * f(t / d, 0, 0);
}
}  // namespace

double None::easeNone(double t, double b, double c, double d) {
    return at(&EaseFormulas::linear, t, b, c, d);
}

double None::easeIn(double t, double b, double c, double d) {
    return at(&EaseFormulas::linear, t, b, c, d);
}

double None::easeOut(double t, double b, double c, double d) {
    return at(&EaseFormulas::linear, t, b, c, d);
}

double None::easeInOut(double t, double b, double c, double d) {
    return at(&EaseFormulas::linear, t, b, c, d);
}

}  // namespace platform::fl::easing
