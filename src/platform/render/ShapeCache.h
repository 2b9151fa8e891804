#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/display/ArtShape.h"
#include "platform/geom/ColorTransform.h"
#include "platform/geom/Matrix.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace platform {

class DisplayObject;
class ShapePainter;
class TextLayoutCache;

// The own shapes of each drawn object, kept as a small picture so an object
// that holds still is copied onto the surface instead of filled shape by
// shape. A picture is reused while the shapes, the colour transform, the
// matrix's scale/rotation and its sub-pixel position stay the same (moves by
// whole pixels keep it). An object that changed since the last frame is
// drawn straight, so moving things cost no more than without the cache; a
// picture differs from straight drawing by at most one colour level where
// an object's own shapes overlap at their edges.
class ShapeCache {
public:
    static constexpr double kMaxPictureArea = 128 * 128;    // pixels of one picture
    static constexpr double kMaxTotalArea = 4096.0 * 1024;  // pixels of all pictures

    explicit ShapeCache(TextLayoutCache& text);
    ~ShapeCache();
    ShapeCache(const ShapeCache&) = delete;
    ShapeCache& operator=(const ShapeCache&) = delete;

    // Draws the own shapes of `object` (m: its space to the target's device
    // space), straight through `direct` or from the object's picture.
    void draw(const DisplayObject& object, const Matrix& m, const ColorTransform& ct, cairo_t* target,
              ShapePainter& direct);
    // Counts the object as drawn this frame without drawing it (it lies
    // outside the area being redrawn and has not changed).
    void keep(const DisplayObject& object);
    // Forgets objects not drawn since the previous call.
    void endFrame();

    size_t size() const { return entries_.size(); }
    size_t pictures() const { return pictures_; }
    // Pictures drawn anew, and pictures reused.
    size_t rasterized() const { return rasterized_; }
    size_t reused() const { return reused_; }

private:
    struct Entry {
        std::vector<ArtShape> shapes;
        bool cacheable = false;  // only kinds the picture can hold
        bool refused = false;    // no picture for this view (too large, or no room left)
        cairo_surface_t* picture = nullptr;
        double a = 0, b = 0, c = 0, d = 0, fracX = 0, fracY = 0;
        ColorTransform color;
        int left = 0, top = 0, width = 0, height = 0;  // relative to the whole-pixel position
        uint64_t frame = 0;
        void dropPicture(size_t& total);
    };

    bool refreshShapes(Entry& e, const DisplayObject& object);
    bool rasterize(Entry& e, const Matrix& m, const ColorTransform& ct);

    TextLayoutCache& text_;
    std::unordered_map<const DisplayObject*, Entry> entries_;
    uint64_t frame_ = 1;
    size_t totalArea_ = 0;
    size_t pictures_ = 0;
    size_t rasterized_ = 0, reused_ = 0;
};

}  // namespace platform
