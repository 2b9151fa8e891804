#include "platform/tween/fl/easing/Bounce.h"

#include "platform/tween/ease/EaseFormulas.h"

namespace platform::fl::easing {

namespace {
double at(double (*f)(double, double, double), double t, double b, double c, double d) {
    if (t <= 0) return b;
    if (t >= d) return b + c;
    return b + c * f(t / d, 0, 0);
}
}  // namespace

double Bounce::easeIn(double t, double b, double c, double d) {
    return at(&EaseFormulas::bounceIn, t, b, c, d);
}

double Bounce::easeOut(double t, double b, double c, double d) {
    return at(&EaseFormulas::bounceOut, t, b, c, d);
}

double Bounce::easeInOut(double t, double b, double c, double d) {
    return at(&EaseFormulas::bounceInOut, t, b, c, d);
}

}  // namespace platform::fl::easing
