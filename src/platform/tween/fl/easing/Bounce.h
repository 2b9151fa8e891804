#pragma once

namespace platform::fl::easing {

// Bouncing curves. Penner form: value = b + c·f(t/d); each
// function is also an Ease for either tween kit.
class Bounce {
public:
    static double easeIn(double t, double b, double c, double d);
    static double easeOut(double t, double b, double c, double d);
    static double easeInOut(double t, double b, double c, double d);

    Bounce() = delete;
};

}  // namespace platform::fl::easing
