#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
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

// The own shapes of each drawn object, kept as a picture so an object that
// holds still or only moves is copied onto the surface instead of filled
// shape by shape. A picture is kept while the shapes, the colour transform
// and the matrix's scale/rotation stay the same; a move keeps it too, and the
// picture is then copied at the whole pixel nearest the object's place (at
// most half a pixel off, and never blurred). A picture is always laid out at
// the sub-pixel position the object had when it last changed, however late
// it is made, so where an object lands follows from its own moves alone. An object is given a picture
// only where copying it is cheaper than drawing it (DrawCost), within a
// memory budget and a limit on the pixels of pictures made in one frame (a
// scene that starts moving spreads that work over a few frames); shapes
// that cannot show (outside the surface or the clip) are skipped and get
// their picture once they come into view. Texts and bitmap placeholders are
// drawn straight: the picture holds the shapes before the first of them,
// the rest follow it.
//
// In the frame an object's shapes, colour or scale/rotation change it is
// drawn straight, and from its new picture in the next frame: the two may
// differ by one colour level where its own shapes overlap at their edges.
class ShapeCache {
public:
    static constexpr double kMaxPictureArea = 2048.0 * 2048;   // pixels of one picture (16 MB)
    static constexpr double kMaxTotalArea = 16.0 * 1024 * 1024; // pixels of all pictures (64 MB)
    static constexpr double kMaxNewAreaPerFrame = 1024.0 * 1024; // pixels of pictures made in one frame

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
    // Pixels of all pictures kept (four bytes each).
    size_t pictureArea() const { return totalArea_; }
    // Pictures drawn anew, and pictures reused.
    size_t rasterized() const { return rasterized_; }
    size_t reused() const { return reused_; }

private:
    struct Entry {
        std::weak_ptr<const void> life;  // the object's (DisplayObject::lifeToken)
        std::vector<ArtShape> shapes;
        size_t pictured = 0;     // leading shapes the picture can hold (a text or bitmap ends them)
        bool refused = false;    // no picture for this view (too large, or not worth it)
        cairo_surface_t* picture = nullptr;
        double a = 0, b = 0, c = 0, d = 0;
        ColorTransform color;
        double fracX = 0, fracY = 0;                   // sub-pixel position at the last change (the picture's)
        int left = 0, top = 0, width = 0, height = 0;  // relative to the whole-pixel position
        uint64_t frame = 0;
        void dropPicture(size_t& total);
    };

    bool refreshShapes(Entry& e, const DisplayObject& object);
    // Picture made; none (refused for this view, or put off to a later
    // frame); or none because nothing of the pictured shapes can show on
    // `target`.
    enum class Made { Picture, None, Hidden };
    Made rasterize(Entry& e, const Matrix& m, const ColorTransform& ct, cairo_t* target);
    static void drawPicture(const Entry& e, const Matrix& m, cairo_t* target);

    TextLayoutCache& text_;
    std::unordered_map<const DisplayObject*, Entry> entries_;
    uint64_t frame_ = 1;
    size_t totalArea_ = 0;
    size_t newArea_ = 0;  // pixels of the pictures made this frame
    size_t pictures_ = 0;
    size_t rasterized_ = 0, reused_ = 0;
};

}  // namespace platform
