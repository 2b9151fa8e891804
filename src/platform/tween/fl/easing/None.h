#pragma once

namespace platform::fl::easing {

// No easing: every function is the straight line. Penner form: value = b + c·f(t/d); each
// function is also an Ease for either tween kit.
class None {
public:
    static double easeNone(double t, double b, double c, double d);
    static double easeIn(double t, double b, double c, double d);
    static double easeOut(double t, double b, double c, double d);
    static double easeInOut(double t, double b, double c, double d);

    None() = delete;
};

}  // namespace platform::fl::easing
