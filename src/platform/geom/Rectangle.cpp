/*
 * Answers point, overlap and union questions for rectangles; the first two normalize their
 * operands, the union takes them as given.
 */
#include "platform/geom/Rectangle.h"

#include <algorithm>

namespace platform {

Rectangle Rectangle::normalized() const {
    Rectangle r = *this;
    if (r.width < 0) { r.x += r.width; r.width = -r.width; }
    if (r.height < 0) { r.y += r.height; r.height = -r.height; }
    return r;
}

bool Rectangle::contains(double px, double py) const {
    const Rectangle r = normalized();
    // Left and top edges belong to the rectangle, right and bottom do not, so adjoining rectangles
    // share no point.
    return px >= r.x && px < r.x + r.width && py >= r.y && py < r.y + r.height;
}

bool Rectangle::intersects(const Rectangle& other) const {
    const Rectangle a = normalized(), b = other.normalized();
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

Rectangle Rectangle::united(const Rectangle& other) const {
    // A negative extent counts as empty here. With both sides empty the result is `other`.
    if (isEmpty()) return other;
    if (other.isEmpty()) return *this;
    const double l = std::min(x, other.x), t = std::min(y, other.y);
    const double r = std::max(right(), other.right()), b = std::max(bottom(), other.bottom());
    return {l, t, r - l, b - t};
}

}  // namespace platform
