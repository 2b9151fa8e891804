#include "platform/tween/fl/easing/Regular.h"

#include "platform/tween/ease/EaseFormulas.h"

namespace platform::fl::easing {

namespace {
double at(double (*f)(double, double, double), double t, double b, double c, double d) {
    if (t <= 0) return b;
    if (t >= d) return b + c;
    return b + c * f(t / d, 0, 0);
}
}  // namespace

double Regular::easeIn(double t, double b, double c, double d) {
    return at(&EaseFormulas::quadIn, t, b, c, d);
}

double Regular::easeOut(double t, double b, double c, double d) {
    return at(&EaseFormulas::quadOut, t, b, c, d);
}

double Regular::easeInOut(double t, double b, double c, double d) {
    return at(&EaseFormulas::quadInOut, t, b, c, d);
}

}  // namespace platform::fl::easing
