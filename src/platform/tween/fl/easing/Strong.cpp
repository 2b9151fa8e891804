#include "platform/tween/fl/easing/Strong.h"

#include "platform/tween/ease/EaseFormulas.h"

namespace platform::fl::easing {

namespace {
double at(double (*f)(double, double, double), double t, double b, double c, double d) {
    if (t <= 0) return b;
    if (t >= d) return b + c;
    return b + c * f(t / d, 0, 0);
}
}  // namespace

double Strong::easeIn(double t, double b, double c, double d) {
    return at(&EaseFormulas::quintIn, t, b, c, d);
}

double Strong::easeOut(double t, double b, double c, double d) {
    return at(&EaseFormulas::quintOut, t, b, c, d);
}

double Strong::easeInOut(double t, double b, double c, double d) {
    return at(&EaseFormulas::quintInOut, t, b, c, d);
}

}  // namespace platform::fl::easing
