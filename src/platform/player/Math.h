/*
 * Offers the usual functions as thin static wrappers over the standard library, except that
 * rounding goes through Convert and random numbers come from the runtime.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/value/Convert.h"

namespace platform {

// The scripting language's Math object.
class Math {
public:
    static constexpr double PI = std::numbers::pi;

    static double random();  // [0, 1) from the player's generator
    static double floor(double x) { return std::floor(x); }
    static double ceil(double x) { return std::ceil(x); }
    static double round(double x) { return Convert::mathRound(x); }
    static double abs(double x) { return std::fabs(x); }
    // NaN is tested first because comparisons with it are false, which would make the result
    // depend on argument order: std::min(1, NaN) gives 1, std::min(NaN, 1) gives NaN.
    static double min(double a, double b) { return std::isnan(a) || std::isnan(b) ? NAN : std::min(a, b); }
    static double max(double a, double b) { return std::isnan(a) || std::isnan(b) ? NAN : std::max(a, b); }
    static double sqrt(double x) { return std::sqrt(x); }
    static double sin(double x) { return std::sin(x); }
    static double cos(double x) { return std::cos(x); }
    static double atan2(double y, double x) { return std::atan2(y, x); }
    static double pow(double x, double y) { return std::pow(x, y); }
};

}  // namespace platform
