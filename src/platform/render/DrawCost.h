#pragma once

#include "platform/display/ArtShape.h"
#include "platform/geom/ColorTransform.h"
#include "platform/geom/Matrix.h"

namespace platform {

// Rough time, in nanoseconds, that cairo takes to draw a shape straight or to
// copy a finished picture, so the shape cache keeps a picture only where
// copying it is cheaper than drawing again. The rates were measured with
// cairo on shapes like the game's: filling a plain upright rectangle costs
// next to nothing per pixel, a translucent fill or a linear gradient a few
// times more than copying a picture, a radial gradient forty times more, and
// every outline some tens of nanoseconds per pixel of its edge.
class DrawCost {
public:
    // Drawing `shape` with `m` (its space to the surface) and `ct`.
    static double straight(const ArtShape& shape, const Matrix& m, const ColorTransform& ct);
    // Copying a picture of `area` pixels onto the surface.
    static double picture(double area);
};

}  // namespace platform
