#pragma once

namespace platform::fl::easing {

// Springy curves with amplitude a (in the units of the change; 0 or less than
// |c| means |c|) and period p (in the units of d; 0 means 0.3·d, or 0.45·d for
// easeInOut). Penner form: value = b + c·f(t/d); the four-argument functions
// are also Eases for either tween kit.
class Elastic {
public:
    static double easeIn(double t, double b, double c, double d);
    static double easeIn(double t, double b, double c, double d, double a, double p);
    static double easeOut(double t, double b, double c, double d);
    static double easeOut(double t, double b, double c, double d, double a, double p);
    static double easeInOut(double t, double b, double c, double d);
    static double easeInOut(double t, double b, double c, double d, double a, double p);

    Elastic() = delete;
};

}  // namespace platform::fl::easing
