#pragma once

#include "platform/geom/ColorTransform.h"
#include "platform/geom/Matrix.h"
#include "platform/render/ShapePainter.h"

namespace platform {

class DisplayObject;

// The choices the renderer makes while walking the display list, shared by
// the walk that draws and the walk that finds what changed (DamageTracker),
// so both agree on what is drawn.
class DrawRules {
public:
    // The matrix maps to a real area (finite, not flat).
    static bool drawable(const Matrix& m);
    // Nothing of the object can show through this transform.
    static bool transparent(const ColorTransform& ct);
    // A button shows only its current state; the art of its own symbol is what
    // the states are made of.
    static bool showsOwnShapes(const DisplayObject& object);
    // Own shapes and children together, counting up to two.
    static bool hasSeveralParts(const DisplayObject& object);
    // A faded container with overlapping parts is drawn whole, then faded,
    // so its parts do not show through each other.
    static bool drawnAsGroup(const DisplayObject& object);
    // What the object and its visible, unmasked children can touch (m: the
    // object's space to the surface).
    static void addExtent(const DisplayObject& object, const Matrix& m, ShapePainter::Extent& extent);
};

}  // namespace platform
