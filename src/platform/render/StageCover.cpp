/*
 * Walks the display tree from the stage, carrying the accumulated matrix, and remembers the last
 * visited object whose own opaque rectangles fill the surface. Each object is tested before its
 * children, so a hit deeper or later in the walk replaces an earlier one. Every test leans towards
 * refusing, since a wrongly accepted cover would hide things that should show, while a missed one
 * only costs painting.
 */
#include "platform/render/StageCover.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/display/ArtShape.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"
#include "platform/geom/Matrix.h"
#include "platform/render/DrawRules.h"

namespace platform {

namespace {

// Drawn as it is: nothing of it fades, is masked or is clipped.
bool drawnPlain(const DisplayObject& object) {
    const ColorTransform& ct = object.colorTransform();
    return object.visible() && !object.isMask() && object.alpha() >= 1 && ct.alphaMultiplier >= 1 &&
           ct.alphaOffset >= 0 && !object.mask() && !object.scrollRect;
}

bool opaqueFill(const ArtShape& s) {
    if (!s.hasFill || s.fillAlpha < 1) return false;
    if (s.gradient.type == Gradient::Type::None) return true;
    return !s.gradient.stops.empty() &&
           std::all_of(s.gradient.stops.begin(), s.gradient.stops.end(),
                       [](const GradientStop& stop) { return stop.alpha >= 1; });
}

// The object's own opaque rectangles cover the whole surface: full-width
// bands (a sky, the water, the street) whose heights join from top to bottom.
bool coversSurface(const DisplayObject& object, const Matrix& m, int width, int height) {
    // Without b and c the rectangles stay axis-aligned, so two mapped corners describe each one
    // fully.
    if (m.b != 0 || m.c != 0 || !DrawRules::showsOwnShapes(object)) return false;
    std::vector<std::pair<double, double>> bands;
    object.forEachOwnShape([&](const ArtShape& s) {
        if (s.kind != ArtShape::Kind::Rect || !opaqueFill(s)) return;
        const double x0 = m.a * s.x + m.tx, x1 = m.a * (s.x + s.width) + m.tx;
        // A negative scale swaps the edges, hence min and max here and for the heights below.
        if (std::min(x0, x1) > 0 || std::max(x0, x1) < width) return;
        const double y0 = m.d * s.y + m.ty, y1 = m.d * (s.y + s.height) + m.ty;
        bands.emplace_back(std::min(y0, y1), std::max(y0, y1));
    });
    std::sort(bands.begin(), bands.end());
    double covered = 0;  // from the top down to here
    // Sorted by top, the bands can be joined in one sweep. With height 600, (0,200), (150,400) and
    // (400,600) raise `covered` to 200, 400 and 600, a full cover; had the second begun at 210,
    // the sweep would stop at 200.
    for (const auto& [top, bottom] : bands) {
        if (top > covered) break;
        covered = std::max(covered, bottom);
    }
    return !bands.empty() && covered >= height;
}

struct CoverSearch {
    int width, height;
    std::vector<const DisplayObject*> walked;  // the containers above the object visited
    std::vector<const DisplayObject*>& path;
    const DisplayObject* cover = nullptr;

    void visit(const DisplayObject& object, const Matrix& parent) {
        // Returning here drops the children too, because a fade, mask or clip on a container also
        // affects what is inside it.
        if (!drawnPlain(object)) return;
        const Matrix m = object.matrix().then(parent);
        if (!DrawRules::drawable(m)) return;
        if (coversSurface(object, m, width, height)) {
            cover = &object;
            // Copied before this object is pushed, so the path ends at the cover's parent.
            path = walked;
        }
        walked.push_back(&object);
        object.forEachRenderChild([this, &m](const DisplayObject& child) { visit(child, m); });
        walked.pop_back();
    }
};

}  // namespace

const DisplayObject* StageCover::find(const Stage& stage, int width, int height,
                                      std::vector<const DisplayObject*>& path) {
    // Cleared first, so a null result comes with an empty path.
    path.clear();
    CoverSearch search{width, height, {}, path};
    search.visit(stage, Matrix{});
    return search.cover;
}

}  // namespace platform
