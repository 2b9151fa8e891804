/*
 * Computes the easing curves as pure functions of progress. Small helpers build the power family
 * and settle the elastic parameters; the other curves are written out directly. In-out forms
 * squeeze an "in" half and an "out" half into the range, meeting at 0.5. Some formulas miss 0 or 1
 * slightly at the ends, so they either test for the ends themselves or rely on callers such as
 * `Ease::ratio` to do so.
 */
#include "platform/tween/ease/EaseFormulas.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace platform {

namespace {

constexpr double kEaseTwoPi = 2 * std::numbers::pi;

double powerIn(double p, int k) {
    double r = 1;
    for (int i = 0; i < k; ++i) r *= p;
    return r;
}

// The "in" curve turned by half a circle: p = 0.5 with k = 2 gives 1 - 0.25 = 0.75.
double powerOut(double p, int k) {
    return 1 - powerIn(1 - p, k);
}

double powerInOut(double p, int k) {
    // Scales both halves to meet at 0.5. For k = 3 it is 4, so p = 0.25 gives 4 * 0.015625 =
    // 0.0625 and p = 0.5 gives 1 - 4 * 0.125 = 0.5.
    const double half = powerIn(2, k - 1);
    return p < 0.5 ? half * powerIn(p, k) : 1 - half * powerIn(1 - p, k);
}

// NaN marks an unset parameter, so an explicit 0 is kept.
double orDefault(double v, double fallback) {
    return std::isnan(v) ? fallback : v;
}

struct ElasticShape {
    double amplitude, period, shift;
};

ElasticShape elasticShape(double amplitude, double period, double defaultPeriod) {
    ElasticShape s;
    // An unset period is NaN, which fails the comparison and takes the default, as zero and
    // negative periods do.
    s.period = period > 0 ? period : defaultPeriod;
    // Sizes below 1 must not reach `asin`, whose argument 1 / amplitude would then lie outside
    // -1..1 and give NaN. The fixed shift of a quarter period is what the other branch yields for
    // amplitude 1.
    if (std::isnan(amplitude) || std::abs(amplitude) < 1) {
        s.amplitude = 1;
        s.shift = s.period / 4;
    } else {
        s.amplitude = amplitude;
        s.shift = s.period / kEaseTwoPi * std::asin(1 / amplitude);
    }
    return s;
}

}  // namespace

double EaseFormulas::linear(double p, double, double) { return p; }

double EaseFormulas::quadIn(double p, double, double) { return powerIn(p, 2); }
double EaseFormulas::quadOut(double p, double, double) { return powerOut(p, 2); }
double EaseFormulas::quadInOut(double p, double, double) { return powerInOut(p, 2); }
double EaseFormulas::cubicIn(double p, double, double) { return powerIn(p, 3); }
double EaseFormulas::cubicOut(double p, double, double) { return powerOut(p, 3); }
double EaseFormulas::cubicInOut(double p, double, double) { return powerInOut(p, 3); }
double EaseFormulas::quartIn(double p, double, double) { return powerIn(p, 4); }
double EaseFormulas::quartOut(double p, double, double) { return powerOut(p, 4); }
double EaseFormulas::quartInOut(double p, double, double) { return powerInOut(p, 4); }
double EaseFormulas::quintIn(double p, double, double) { return powerIn(p, 5); }
double EaseFormulas::quintOut(double p, double, double) { return powerOut(p, 5); }
double EaseFormulas::quintInOut(double p, double, double) { return powerInOut(p, 5); }

double EaseFormulas::sineIn(double p, double, double) { return 1 - std::cos(p * std::numbers::pi / 2); }
double EaseFormulas::sineOut(double p, double, double) { return std::sin(p * std::numbers::pi / 2); }
double EaseFormulas::sineInOut(double p, double, double) { return (1 - std::cos(std::numbers::pi * p)) / 2; }

double EaseFormulas::expoIn(double p, double, double) {
    // Without the test, p = 0 would give 2^-10, about 0.001, instead of 0.
    return p <= 0 ? 0 : std::pow(2, 10 * (p - 1));
}
double EaseFormulas::expoInGreenSock(double p, double, double) {
    // Gives 0.999 at p = 1 and slightly less than 0 at p = 0; `Ease::ratio` supplies the exact
    // ends.
    return std::pow(2, 10 * (p - 1)) - 0.001;
}
double EaseFormulas::expoOut(double p, double, double) {
    return p >= 1 ? 1 : 1 - std::pow(2, -10 * p);
}
double EaseFormulas::expoInOut(double p, double, double) {
    if (p <= 0) return 0;
    if (p >= 1) return 1;
    return p < 0.5 ? 0.5 * std::pow(2, 20 * p - 10) : 0.5 * (2 - std::pow(2, 10 - 20 * p));
}

// Needs p within -1..1, or the root is taken of a negative number and gives NaN.
double EaseFormulas::circIn(double p, double, double) { return 1 - std::sqrt(1 - p * p); }
double EaseFormulas::circOut(double p, double, double) { return std::sqrt(1 - (p - 1) * (p - 1)); }
double EaseFormulas::circInOut(double p, double, double) {
    if (p < 0.5) return (1 - std::sqrt(1 - 4 * p * p)) / 2;
    const double q = 2 * p - 2;
    return (1 + std::sqrt(1 - q * q)) / 2;
}

// Dips below 0 before rising: with the default overshoot, p = 0.5 gives 0.25 * (1.35079 -
// 1.70158), about -0.088.
double EaseFormulas::backIn(double p, double overshoot, double) {
    const double s = orDefault(overshoot, kBackOvershoot);
    return p * p * ((s + 1) * p - s);
}
double EaseFormulas::backOut(double p, double overshoot, double) {
    const double s = orDefault(overshoot, kBackOvershoot);
    const double q = p - 1;
    return q * q * ((s + 1) * q + s) + 1;
}
double EaseFormulas::backInOut(double p, double overshoot, double) {
    // The factor also applies to a configured overshoot. It makes up for each half being drawn at
    // half height: the default becomes about 2.595, and p = 0.25 gives about -0.1.
    const double s = orDefault(overshoot, kBackOvershoot) * 1.525;
    const double q = 2 * p;
    if (q < 1) return 0.5 * q * q * ((s + 1) * q - s);
    const double r = q - 2;
    return 0.5 * (r * r * ((s + 1) * r + s) + 2);
}

// Four parabolas of equal steepness, joined where they reach 1, at p = 1/2.75, 2/2.75 and
// 2.5/2.75. The later three bottom out at 0.75, 0.9375 and 0.984375, so each bounce is a quarter
// as deep as the one before.
double EaseFormulas::bounceOut(double p, double, double) {
    constexpr double k = 7.5625;
    if (p < 1 / 2.75) return k * p * p;
    if (p < 2 / 2.75) {
        const double q = p - 1.5 / 2.75;
        return k * q * q + 0.75;
    }
    if (p < 2.5 / 2.75) {
        const double q = p - 2.25 / 2.75;
        return k * q * q + 0.9375;
    }
    const double q = p - 2.625 / 2.75;
    return k * q * q + 0.984375;
}
double EaseFormulas::bounceIn(double p, double, double) { return 1 - bounceOut(1 - p, 0, 0); }
double EaseFormulas::bounceInOut(double p, double, double) {
    // p = 0.25 takes `bounceIn(0.5)` = 0.234375 and halves it to about 0.117.
    return p < 0.5 ? bounceIn(2 * p, 0, 0) / 2 : bounceOut(2 * p - 1, 0, 0) / 2 + 0.5;
}

double EaseFormulas::elasticIn(double p, double amplitude, double period) {
    if (p <= 0) return 0;
    if (p >= 1) return 1;
    const ElasticShape e = elasticShape(amplitude, period, kElasticPeriod);
    return -e.amplitude * std::pow(2, 10 * (p - 1)) * std::sin((p - 1 - e.shift) * kEaseTwoPi / e.period);
}
double EaseFormulas::elasticOut(double p, double amplitude, double period) {
    if (p <= 0) return 0;
    // The wave has not died out by p = 1: with the default parameters the formula would give about
    // 1.0005.
    if (p >= 1) return 1;
    const ElasticShape e = elasticShape(amplitude, period, kElasticPeriod);
    return e.amplitude * std::pow(2, -10 * p) * std::sin((p - e.shift) * kEaseTwoPi / e.period) + 1;
}

namespace {
double elasticInOutWith(double p, double amplitude, double period, double defaultPeriod) {
    if (p <= 0) return 0;
    if (p >= 1) return 1;
    const ElasticShape e = elasticShape(amplitude, period, defaultPeriod);
    // Recentres progress to -1..1, so the swing grows up to q = 0 and decays after it. At q = 0
    // the shift makes amplitude * wave equal -1 for any amplitude, so both branches meet at 0.5.
    const double q = 2 * p - 1;
    const double wave = std::sin((q - e.shift) * kEaseTwoPi / e.period);
    if (q < 0) return -0.5 * e.amplitude * std::pow(2, 10 * q) * wave;
    return 0.5 * e.amplitude * std::pow(2, -10 * q) * wave + 1;
}
}  // namespace

double EaseFormulas::elasticInOut(double p, double amplitude, double period) {
    return elasticInOutWith(p, amplitude, period, kElasticPeriod);
}
double EaseFormulas::elasticInOutPenner(double p, double amplitude, double period) {
    return elasticInOutWith(p, amplitude, period, kElasticInOutPeriodPenner);
}

double EaseFormulas::relativeAmplitude(double a, double c) {
    // The last test also sends negative amplitudes to the default.
    if (!(a != 0) || c == 0 || a < std::abs(c)) return std::numeric_limits<double>::quiet_NaN();
    // The sign follows the change, so multiplying by `c` later restores `a`: 50 on a change of -20
    // gives -2.5.
    return a / c;
}

double EaseFormulas::penner(double (*f)(double, double, double), double t, double b, double c, double d) {
    if (t <= 0) return b;
    // With a zero duration, one of the two tests catches any ordinary t, so the division below is
    // not reached.
    if (t >= d) return b + c;
    // Both parameters are passed as 0, not NaN. The elastic formulas read that as unset, but the
    // back formulas take it as an overshoot of 0.
    return b + c * f(t / d, 0, 0);
}

}  // namespace platform
