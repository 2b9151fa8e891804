#pragma once

#include "platform/geom/Point.h"
#include "platform/geom/Rectangle.h"

namespace platform {

// 2D affine matrix: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix identity() { return {}; }
    static Matrix fromComponents(double x, double y, double scaleX, double scaleY, double rotationDegrees);

    void invert();
    Matrix inverted() const;
    void translate(double dx, double dy);
    void scale(double sx, double sy);
    void rotate(double radians);
    // this then other: the result maps p to other(this(p)).
    void concat(const Matrix& other);
    Matrix then(const Matrix& other) const;

    Point transformPoint(Point p) const;
    Point deltaTransformPoint(Point p) const;
    // Axis-aligned bounds of a transformed rectangle.
    Rectangle transformRect(const Rectangle& r) const;
    bool isIdentity() const;
};

}  // namespace platform
