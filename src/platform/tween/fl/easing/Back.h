#pragma once

namespace platform::fl::easing {

// Curves that overshoot by s (1.70158 when s is 0 or left out). Penner form:
// value = b + c·f(t/d); the four-argument functions are also Eases for either
// tween kit.
class Back {
public:
    static double easeIn(double t, double b, double c, double d);
    static double easeIn(double t, double b, double c, double d, double s);
    static double easeOut(double t, double b, double c, double d);
    static double easeOut(double t, double b, double c, double d, double s);
    static double easeInOut(double t, double b, double c, double d);
    static double easeInOut(double t, double b, double c, double d, double s);

    Back() = delete;
};

}  // namespace platform::fl::easing
