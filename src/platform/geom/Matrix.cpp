/*
 * Builds, combines, inverts and applies affine matrices. Scaling and rotating go through concat,
 * so they act after what the matrix already does, and also move its translation.
 */
#include "platform/geom/Matrix.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

Matrix Matrix::fromComponents(double x, double y, double scaleX, double scaleY, double rotationDegrees) {
    Matrix m;
    // Kept apart so that an unrotated matrix has exact zeros in b and c.
    if (rotationDegrees == 0) {
        m.a = scaleX;
        m.d = scaleY;
    } else {
        const double r = rotationDegrees * std::numbers::pi / 180.0;
        const double cs = std::cos(r), sn = std::sin(r);
        m.a = scaleX * cs;
        m.b = scaleX * sn;
        m.c = -scaleY * sn;
        m.d = scaleY * cs;
    }
    m.tx = x;
    m.ty = y;
    return m;
}

void Matrix::invert() {
    const double det = a * d - b * c;
    // A matrix that flattens the plane has no inverse; the result then undoes just the
    // translation.
    if (det == 0) {
        *this = Matrix{1, 0, 0, 1, -tx, -ty};
        return;
    }
    const double na = d / det, nb = -b / det, nc = -c / det, nd = a / det;
    // The new translation is the old one sent through the inverted linear part and negated. For x'
    // = 2x + 10 this gives x = 0.5x' - 5.
    const double ntx = -(na * tx + nc * ty);
    const double nty = -(nb * tx + nd * ty);
    *this = Matrix{na, nb, nc, nd, ntx, nty};
}

Matrix Matrix::inverted() const {
    Matrix m = *this;
    m.invert();
    return m;
}

void Matrix::translate(double dx, double dy) {
    tx += dx;
    ty += dy;
}

void Matrix::scale(double sx, double sy) {
    concat(Matrix{sx, 0, 0, sy, 0, 0});
}

void Matrix::rotate(double radians) {
    const double cs = std::cos(radians), sn = std::sin(radians);
    concat(Matrix{cs, sn, -sn, cs, 0, 0});
}

// The whole result is computed before it is assigned, so the old values are used throughout and a
// matrix can be combined with itself.
void Matrix::concat(const Matrix& o) {
    *this = Matrix{a * o.a + b * o.c,       a * o.b + b * o.d,
                   c * o.a + d * o.c,       c * o.b + d * o.d,
                   tx * o.a + ty * o.c + o.tx, tx * o.b + ty * o.d + o.ty};
}

Matrix Matrix::then(const Matrix& other) const {
    Matrix m = *this;
    m.concat(other);
    return m;
}

Point Matrix::transformPoint(Point p) const {
    return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
}

Point Matrix::deltaTransformPoint(Point p) const {
    return {a * p.x + c * p.y, b * p.x + d * p.y};
}

Rectangle Matrix::transformRect(const Rectangle& r) const {
    // Under rotation any corner can become the outermost, so all four are compared. A quarter turn
    // takes {0, 0, 10, 20} to about {-20, 0, 20, 10}.
    const Point p[4] = {transformPoint({r.left(), r.top()}), transformPoint({r.right(), r.top()}),
                        transformPoint({r.left(), r.bottom()}), transformPoint({r.right(), r.bottom()})};
    double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
    for (const Point& q : p) {
        l = std::min(l, q.x);
        t = std::min(t, q.y);
        rr = std::max(rr, q.x);
        bb = std::max(bb, q.y);
    }
    return {l, t, rr - l, bb - t};
}

bool Matrix::isIdentity() const {
    return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0;
}

}  // namespace platform
