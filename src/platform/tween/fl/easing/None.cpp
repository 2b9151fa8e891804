/*
 * Passes the same linear formula to the shared Penner adapter from all four functions, so a caller
 * can swap names freely; the value moves from b by c in proportion to t over d.
 */
#include "platform/tween/fl/easing/None.h"

#include "platform/tween/ease/EaseFormulas.h"

namespace platform::fl::easing {

double None::easeNone(double t, double b, double c, double d) {
    return EaseFormulas::penner(&EaseFormulas::linear, t, b, c, d);
}

double None::easeIn(double t, double b, double c, double d) {
    return EaseFormulas::penner(&EaseFormulas::linear, t, b, c, d);
}

double None::easeOut(double t, double b, double c, double d) {
    return EaseFormulas::penner(&EaseFormulas::linear, t, b, c, d);
}

double None::easeInOut(double t, double b, double c, double d) {
    return EaseFormulas::penner(&EaseFormulas::linear, t, b, c, d);
}

}  // namespace platform::fl::easing
