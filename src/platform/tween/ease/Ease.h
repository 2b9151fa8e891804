#pragma once

#include <functional>
#include <limits>
#include <memory>

namespace platform {

// An easing curve. `ratio(p)` maps progress 0..1 to the eased share of the
// change (exactly 0 at the start and 1 at the end); the call operator is the
// Penner form value = b + c·f(t/d). Copies are cheap: the built-in eases are a
// function pointer and two parameters.
class Ease {
public:
    static constexpr double kDefault = std::numeric_limits<double>::quiet_NaN();

    // A normalised formula f(p, a, b); a and b are its parameters (overshoot,
    // amplitude, period), kDefault when not set.
    using Formula = double (*)(double p, double a, double b);
    // A Penner-style function (t, b, c, d), like the authoring library's eases.
    using Function = double (*)(double t, double b, double c, double d);

    // Linear.
    constexpr Ease() = default;
    constexpr explicit Ease(Formula formula, double a = kDefault, double b = kDefault)
        : formula_(formula), a_(a), b_(b) {}
    // Any Penner function is an ease, so the authoring library's eases work in both kits.
    constexpr Ease(Function function) : function_(function) {}  // NOLINT: implicit on purpose
    // A curve from any callable ratio(p).
    static Ease fromRatio(std::function<double(double)> ratio);

    double ratio(double p) const;
    double operator()(double t, double b, double c, double d) const;

    // Same curve with other parameters: the overshoot of Back, the amplitude
    // and period of Elastic. Other eases ignore them.
    Ease config(double a, double b = kDefault) const;

private:
    double curve(double p) const;

    Formula formula_ = nullptr;
    Function function_ = nullptr;
    double a_ = kDefault, b_ = kDefault;
    std::shared_ptr<const std::function<double(double)>> custom_;
};

}  // namespace platform
