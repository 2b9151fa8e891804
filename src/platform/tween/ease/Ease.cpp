/*
 * Evaluates an ease from whichever source it holds: a formula, a Penner function or a callable,
 * else linear.
 */
#include "platform/tween/ease/Ease.h"

namespace platform {

Ease Ease::fromRatio(std::function<double(double)> ratio) {
    Ease e;
    // An empty callable leaves the ease linear.
    if (ratio) e.custom_ = std::make_shared<const std::function<double(double)>>(std::move(ratio));
    return e;
}

double Ease::curve(double p) const {
    if (formula_) return formula_(p, a_, b_);
    if (function_) return function_(p, 0, 1, 1);
    if (custom_) return (*custom_)(p);
    return p;
}

double Ease::ratio(double p) const {
    if (!(p > 0)) return 0;  // NaN counts as the start
    if (p >= 1) return 1;
    return curve(p);
}

double Ease::operator()(double t, double b, double c, double d) const {
    // A Penner function gets the raw arguments, without the clamping done by `ratio`.
    if (function_) return function_(t, b, c, d);
    // Avoids dividing by a zero duration: the value jumps to the end once t reaches 0.
    if (!(d > 0)) return t >= 0 ? b + c : b;
    return b + c * ratio(t / d);
}

Ease Ease::config(double a, double b) const {
    Ease e = *this;
    e.a_ = a;
    e.b_ = b;
    return e;
}

}  // namespace platform
