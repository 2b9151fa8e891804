#pragma once

namespace platform {

// An axis-aligned rectangle. Width and height may be negative; `normalized`
// gives the same area with positive extents.
struct Rectangle {
    double x = 0, y = 0, width = 0, height = 0;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }

    Rectangle normalized() const;
    bool contains(double px, double py) const;
    bool intersects(const Rectangle& other) const;
    Rectangle united(const Rectangle& other) const;  // an empty side is ignored
};

}  // namespace platform
