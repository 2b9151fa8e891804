/*
 * Estimates in nanoseconds what drawing a shape costs, as the sum of a set-up charge per piece, a
 * charge per pixel of outline and a charge per pixel of area. Sizes are measured on the surface,
 * after the matrix, so one shape gets dearer as it is scaled up. The sums use the shape's box
 * rather than its true path. A picture's cost depends on its area alone, which lets a caller set
 * the two results side by side.
 */
#include "platform/render/DrawCost.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Set-up of one piece (path, tessellation, compositing call), ns.
constexpr double kHiddenCost = 200;
constexpr double kUprightRectCost = 300;
constexpr double kOutlineCost = 1600;
constexpr double kRoundCornersCost = 4500;
constexpr double kStrokeCost = 1500;
constexpr double kPictureCost = 600;
// Per pixel of the shape's box on the surface, ns.
constexpr double kOpaqueRate = 0.06;   // inside an opaque one-colour fill
constexpr double kBlendRate = 0.6;     // a translucent colour or a linear gradient
constexpr double kRadialRate = 10;     // a radial gradient
constexpr double kPictureRate = 0.25;  // copying a picture with its alpha
// Per pixel of outline on the surface (antialiased edges), ns.
constexpr double kCurveEdgeRate = 28;
constexpr double kStraightEdgeRate = 20;
constexpr double kStrokeEdgeRate = 50;

// The offset counts in 255ths: alpha 0.5 with multiplier 1 and offset 51 gives 0.7.
double drawCostAlpha(double alpha, const ColorTransform& ct) {
    return std::clamp(alpha * ct.alphaMultiplier + ct.alphaOffset / 255, 0.0, 1.0);
}

// Infinity and NaN become 0, so an overflowing box or matrix adds nothing to the sum.
double drawCostFinite(double v) {
    return std::isfinite(v) ? v : 0;
}

}  // namespace

double DrawCost::straight(const ArtShape& s, const Matrix& m, const ColorTransform& ct) {
    if (s.kind == ArtShape::Kind::Text || s.kind == ArtShape::Kind::Bitmap) return kOutlineCost;
    const Gradient& g = s.gradient;
    const bool gradient = g.type != Gradient::Type::None && !g.stops.empty();
    const double fillAlpha = drawCostAlpha(s.fillAlpha, ct);
    // A gradient counts as visible whatever fillAlpha says; a Line with fewer than six entries in
    // points has no fill.
    const bool fill = s.hasFill && (gradient || fillAlpha > 0) &&
                      (s.kind != ArtShape::Kind::Line || s.points.size() >= 6);
    const bool stroke = s.hasStroke && drawCostAlpha(s.strokeAlpha, ct) > 0;
    if (!fill && !stroke) return kHiddenCost;

    const ArtShape::Box b = s.bounds();
    const double w = (b.right - b.left) * std::hypot(m.a, m.b), h = (b.bottom - b.top) * std::hypot(m.c, m.d);
    // The determinant gives the box's true area when the matrix skews, where w * h would be too
    // large.
    const double area = drawCostFinite(std::abs((b.right - b.left) * (b.bottom - b.top) * (m.a * m.d - m.b * m.c)));
    double outline = drawCostFinite(2 * (w + h));
    // A line is taken as half the box's perimeter, since it need not run back round to its start.
    if (s.kind == ArtShape::Kind::Line) outline /= 2;
    const bool curved = s.kind == ArtShape::Kind::Ellipse;
    const bool upright = m.b == 0 && m.c == 0;

    double cost = 0;
    if (fill) {
        // An upright opaque 100 by 50 rectangle costs 300 + 5000 * 0.06 = 600, against 600 + 5000
        // * 0.25 = 1850 for its picture.
        if (s.kind == ArtShape::Kind::Rect && upright) cost += kUprightRectCost;
        else if (s.kind == ArtShape::Kind::RoundRect && upright) cost += kRoundCornersCost;
        else cost += kOutlineCost + outline * (curved ? kCurveEdgeRate : kStraightEdgeRate);
        double rate = kOpaqueRate;
        if (gradient) rate = g.type == Gradient::Type::Radial ? kRadialRate : kBlendRate;
        else if (fillAlpha < 1) rate = kBlendRate;
        cost += area * rate;
    }
    // Widths up to 2 cost the same; width 6 triples the edge rate to 150.
    if (stroke) cost += kStrokeCost + outline * kStrokeEdgeRate * std::max(1.0, s.strokeWidth / 2);
    return cost;
}

double DrawCost::picture(double area) {
    return kPictureCost + area * kPictureRate;
}

}  // namespace platform
