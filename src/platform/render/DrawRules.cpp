/*
 * Answers yes-or-no questions about an object or its transform and gathers the extent of a whole
 * subtree. The questions build on each other: grouping depends on the number of parts, which in
 * turn depends on whether the object's own shapes are shown.
 */
#include "platform/render/DrawRules.h"

#include <algorithm>
#include <cmath>

#include "platform/display/DisplayObject.h"
#include "platform/display/SimpleButton.h"

namespace platform {

bool DrawRules::drawable(const Matrix& m) {
    const double det = m.a * m.d - m.b * m.c;
    return std::isfinite(det) && det != 0 && std::isfinite(m.tx) && std::isfinite(m.ty);
}

// A negative multiplier counts as 0. Multiplier 0.5 with offset -128 gives 127.5 - 128, below 0,
// so nothing shows.
bool DrawRules::transparent(const ColorTransform& ct) {
    return std::max(ct.alphaMultiplier, 0.0) * 255 + ct.alphaOffset <= 0;
}

bool DrawRules::showsOwnShapes(const DisplayObject& object) {
    return object.asContainer() || !dynamic_cast<const SimpleButton*>(&object);
}

bool DrawRules::hasSeveralParts(const DisplayObject& object) {
    int parts = 0;
    if (showsOwnShapes(object)) object.forEachOwnShape([&parts](const ArtShape&) { ++parts; });
    // Two own shapes settle it without walking the children.
    if (parts > 1) return true;
    object.forEachRenderChild([&parts](const DisplayObject&) { ++parts; });
    return parts > 1;
}

bool DrawRules::drawnAsGroup(const DisplayObject& object) {
    return object.alpha() < 1 && object.asContainer() && hasSeveralParts(object);
}

void DrawRules::addExtent(const DisplayObject& object, const Matrix& m, ShapePainter::Extent& extent) {
    if (showsOwnShapes(object))
        object.forEachOwnShape([&m, &extent](const ArtShape& s) { ShapePainter::addExtent(s, m, extent); });
    object.forEachRenderChild([&m, &extent](const DisplayObject& child) {
        // The child's matrix applies first, then the parent's, so m maps to the surface at every
        // depth.
        if (child.visible() && !child.isMask()) addExtent(child, child.matrix().then(m), extent);
    });
}

}  // namespace platform
