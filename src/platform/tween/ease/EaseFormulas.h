#pragma once

namespace platform {

// The easing curves of both tween kits, normalised: p runs 0..1 and the
// result is the eased share of the change. Every function has the shape of
// Ease::Formula (p, a, b); a and b are NaN when the caller keeps the defaults.
class EaseFormulas {
public:
    static constexpr double kBackOvershoot = 1.70158;
    static constexpr double kElasticPeriod = 0.3;
    static constexpr double kElasticInOutPeriodPenner = 0.45;

    // A formula in the authoring library's form (time, begin, change,
    // duration): exact at both ends.
    static double penner(double (*f)(double, double, double), double t, double b, double c, double d);

    static double linear(double p, double, double);

    static double quadIn(double p, double, double);
    static double quadOut(double p, double, double);
    static double quadInOut(double p, double, double);
    static double cubicIn(double p, double, double);
    static double cubicOut(double p, double, double);
    static double cubicInOut(double p, double, double);
    static double quartIn(double p, double, double);
    static double quartOut(double p, double, double);
    static double quartInOut(double p, double, double);
    static double quintIn(double p, double, double);
    static double quintOut(double p, double, double);
    static double quintInOut(double p, double, double);

    static double sineIn(double p, double, double);
    static double sineOut(double p, double, double);
    static double sineInOut(double p, double, double);

    static double expoIn(double p, double, double);
    // GreenSock v12's ExpoIn: 0.001 lower than the Penner curve inside the range.
    static double expoInGreenSock(double p, double, double);
    static double expoOut(double p, double, double);
    static double expoInOut(double p, double, double);

    static double circIn(double p, double, double);
    static double circOut(double p, double, double);
    static double circInOut(double p, double, double);

    // a: overshoot (1.70158 when unset).
    static double backIn(double p, double overshoot, double);
    static double backOut(double p, double overshoot, double);
    static double backInOut(double p, double overshoot, double);

    static double bounceIn(double p, double, double);
    static double bounceOut(double p, double, double);
    static double bounceInOut(double p, double, double);

    // a: amplitude as a multiple of the change (unset or below 1 in size
    // means 1); b: period as a share of the duration (0.3 when unset).
    static double elasticIn(double p, double amplitude, double period);
    static double elasticOut(double p, double amplitude, double period);
    static double elasticInOut(double p, double amplitude, double period);
    // The same with the Penner/authoring-library period for in-out (0.45 when unset).
    static double elasticInOutPenner(double p, double amplitude, double period);

    // The amplitude argument for a Penner call with an absolute amplitude
    // `a` on a change `c`: NaN (the default) when `a` is 0 or below |c|.
    static double relativeAmplitude(double a, double c);
};

}  // namespace platform
