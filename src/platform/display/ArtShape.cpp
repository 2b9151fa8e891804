/*
 * Measures vector shapes and tests whether a local point hits them. Polygons and lines work from
 * the flat points list, the other kinds from x, y, width and height. Apart from polygons, lines
 * and ellipses, a hit is a hit on the bounding box, so the cut corners of a rounded rectangle
 * count too.
 */
#include "platform/display/ArtShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

namespace {

// Even-odd rule: each edge to the right of the point flips the result. In a square from 0,0 to
// 10,10 the point 5,5 has only the right edge beyond it, so it is inside. Horizontal edges fail
// the y test, which keeps the division from meeting zero.
bool pointInPolygon(const std::vector<double>& pts, double px, double py) {
    bool inside = false;
    const size_t n = pts.size() / 2;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const double xi = pts[2 * i], yi = pts[2 * i + 1];
        const double xj = pts[2 * j], yj = pts[2 * j + 1];
        if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) inside = !inside;
    }
    return inside;
}

// The clamp makes points beyond an end measure to that end; a segment of no length measures to its
// start.
double distanceToSegment(double px, double py, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay;
    const double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((px - ax) * dx + (py - ay) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

}  // namespace

ArtShape::Box ArtShape::bounds() const {
    if (kind == Kind::Polygon || kind == Kind::Line) {
        if (points.size() < 2) return {0, 0, 0, 0};
        Box b{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(),
              -std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
        for (size_t i = 0; i + 1 < points.size(); i += 2) {
            b.left = std::min(b.left, points[i]);
            b.right = std::max(b.right, points[i]);
            b.top = std::min(b.top, points[i + 1]);
            b.bottom = std::max(b.bottom, points[i + 1]);
        }
        if (hasStroke || kind == Kind::Line) {
            // The stroke is centred on the outline, so half its width lies outside.
            const double h = strokeWidth / 2;
            b.left -= h; b.top -= h; b.right += h; b.bottom += h;
        }
        return b;
    }
    // A negative size extends backwards: x 10 with width -4 spans 6 to 10.
    return {std::min(x, x + width), std::min(y, y + height), std::max(x, x + width), std::max(y, y + height)};
}

bool ArtShape::contains(double px, double py) const {
    switch (kind) {
    case Kind::Polygon:
        return points.size() >= 6 && pointInPolygon(points, px, py);
    case Kind::Line: {
        const double reach = std::max(strokeWidth / 2, 1.0);
        for (size_t i = 0; i + 3 < points.size(); i += 2)
            if (distanceToSegment(px, py, points[i], points[i + 1], points[i + 2], points[i + 3]) <= reach) return true;
        return false;
    }
    case Kind::Ellipse: {
        const Box b = bounds();
        const double rx = (b.right - b.left) / 2, ry = (b.bottom - b.top) / 2;
        if (rx <= 0 || ry <= 0) return false;
        const double nx = (px - (b.left + rx)) / rx, ny = (py - (b.top + ry)) / ry;
        return nx * nx + ny * ny <= 1;
    }
    default: {
        const Box b = bounds();
        return px >= b.left && px <= b.right && py >= b.top && py <= b.bottom;
    }
    }
}

}  // namespace platform
