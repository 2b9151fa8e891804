/*
 * Adapts the normalised elastic curves to start, change and duration, converting amplitude and
 * period to relative units on the way. The four-argument forms pass 0 for both.
 */
#include "platform/tween/fl/easing/Elastic.h"

#include <limits>

#include "platform/tween/ease/EaseFormulas.h"

namespace platform::fl::easing {

namespace {
double at(double (*f)(double, double, double), double t, double b, double c, double d, double a, double p) {
    // Handling the ends first keeps a d of 0 out of both divisions below.
    if (t <= 0) return b;
    if (t >= d) return b + c;
    // A period of 3 over a d of 10 becomes 0.3; NaN tells the formula that none was given.
    const double period = p > 0 ? p / d : std::numeric_limits<double>::quiet_NaN();
    return b + c * f(t / d, EaseFormulas::relativeAmplitude(a, c), period);
}
}  // namespace

double Elastic::easeIn(double t, double b, double c, double d) { return easeIn(t, b, c, d, 0, 0); }
double Elastic::easeIn(double t, double b, double c, double d, double a, double p) {
    return at(&EaseFormulas::elasticIn, t, b, c, d, a, p);
}
double Elastic::easeOut(double t, double b, double c, double d) { return easeOut(t, b, c, d, 0, 0); }
double Elastic::easeOut(double t, double b, double c, double d, double a, double p) {
    return at(&EaseFormulas::elasticOut, t, b, c, d, a, p);
}
double Elastic::easeInOut(double t, double b, double c, double d) { return easeInOut(t, b, c, d, 0, 0); }
double Elastic::easeInOut(double t, double b, double c, double d, double a, double p) {
    // Uses a separate Penner formula, not the elasticInOut behind platform::Elastic.
    return at(&EaseFormulas::elasticInOutPenner, t, b, c, d, a, p);
}

}  // namespace platform::fl::easing
