/*
 * Builds a jagged curve as a list of points sorted by x and reads it back by linear interpolation.
 * build() makes the points once per curve, and sample() looks up a progress value in them on every
 * call.
 */
#include "platform/tween/ease/RoughEase.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace platform {

namespace {

constexpr uint32_t kSeed = 0x5eed1e55u;
constexpr double kSpread = 0.25;  // offset of a point at strength 1

struct CurvePoint {
    double x, y;
};
using Curve = std::vector<CurvePoint>;

double taperAt(RoughEase::Taper taper, double x) {
    switch (taper) {
    case RoughEase::Taper::In: return x;
    case RoughEase::Taper::Out: return 1 - x;
    case RoughEase::Taper::Both: return x < 0.5 ? 2 * x : 2 * (1 - x);
    case RoughEase::Taper::None: break;
    }
    return 1;
}

Curve build(const RoughEase::Options& o) {
    // The order of draws is part of the result: all x values come first, then one swing per point.
    std::mt19937 generator(kSeed);
    // Dividing by 2^32 gives a value from 0 up to but not including 1.
    auto unit = [&generator] { return double(generator()) / 4294967296.0; };
    const int count = std::max(1, o.points);

    std::vector<double> xs;
    xs.reserve(size_t(count));
    // Even spacing leaves out both ends: 3 points land at 0.25, 0.5 and 0.75.
    for (int i = 0; i < count; ++i) xs.push_back(o.randomize ? unit() : double(i + 1) / (count + 1));
    // The binary search in sample() needs ascending x.
    std::sort(xs.begin(), xs.end());

    Curve curve;
    curve.reserve(size_t(count) + 2);
    curve.push_back({0, 0});
    for (int i = 0; i < count; ++i) {
        const double x = xs[size_t(i)];
        const double swing = o.randomize ? 2 * unit() - 1 : (i % 2 ? -1 : 1);
        double y = o.templateEase.ratio(x) + swing * kSpread * o.strength * taperAt(o.taper, x);
        if (o.clamp) y = std::clamp(y, 0.0, 1.0);
        curve.push_back({x, y});
    }
    curve.push_back({1, 1});
    return curve;
}

double sample(const Curve& curve, double p) {
    // Finds the first point right of p, so p below 0 gives the first y and p of 1 or more gives
    // the last.
    auto after = std::upper_bound(curve.begin(), curve.end(), p, [](double v, const CurvePoint& pt) { return v < pt.x; });
    if (after == curve.begin()) return curve.front().y;
    if (after == curve.end()) return curve.back().y;
    const CurvePoint& a = *(after - 1);
    const CurvePoint& b = *after;
    return b.x > a.x ? a.y + (b.y - a.y) * (p - a.x) / (b.x - a.x) : b.y;
}

}  // namespace

constinit const Ease RoughEase::ease{&RoughEase::defaultCurve};

double RoughEase::defaultCurve(double p, double, double) {
    static const Curve curve = build(Options{});
    return sample(curve, p);
}

Ease RoughEase::create(const Options& options) {
    auto curve = std::make_shared<const Curve>(build(options));
    // The lambda shares ownership of the points, so they live as long as a copy of it does.
    return Ease::fromRatio([curve](double p) { return sample(*curve, p); });
}

Ease RoughEase::create(double strength, int points, bool clamp, Taper taper, bool randomize,
                       const Ease& templateEase) {
    Options o;
    o.templateEase = templateEase;
    o.strength = strength;
    o.points = points;
    o.clamp = clamp;
    o.taper = taper;
    o.randomize = randomize;
    return create(o);
}

}  // namespace platform
