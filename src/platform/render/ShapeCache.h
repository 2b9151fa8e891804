#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/display/ArtShape.h"
#include "platform/geom/ColorTransform.h"
#include "platform/geom/Matrix.h"
#include "platform/render/PictureWorkers.h"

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
//
// The picture an object will want is ordered from the worker threads in the
// frame it changes (PictureWorkers), unless it changed in the frame before
// too (a camera zooming changes every object each frame), so the frame that
// takes it finds it made. Pictures ordered and not yet taken are kept to
// kMaxPendingArea; beyond it the frame makes them itself (deferred, it draws
// the objects straight until there is room). Which frame uses a picture, and
// its pixels, do not depend on where or when it was made.
class ShapeCache {
public:
    static constexpr double kMaxPictureArea = 2048.0 * 2048;   // pixels of one picture (16 MB)
    static constexpr double kMaxTotalArea = 16.0 * 1024 * 1024; // pixels of all pictures (64 MB)
    static constexpr double kMaxNewAreaPerFrame = 1024.0 * 1024; // pixels of pictures made in one frame
    static constexpr double kMaxPendingArea = 8.0 * 1024 * 1024; // pixels of pictures ordered ahead (32 MB)
    static constexpr int kWorkerThreads = 2;

    explicit ShapeCache(TextLayoutCache& text);
    // Off (the default), every picture is shown from the first frame the
    // object holds still in, as above: an object that changed in the two
    // frames before has had no picture ordered and gets it made in that
    // frame. On (the window's renderer), no frame makes a picture nor waits
    // for one: such an object is drawn straight while a worker makes its
    // picture, and an object whose picture is not finished yet is drawn
    // straight until it is (a colour level apart at most, at a time that
    // follows the workers' speed), and one whose order would pass
    // kMaxPendingArea is drawn straight until the orders make room.
    void setDeferred(bool on) { deferred_ = on; }
    ~ShapeCache();
    ShapeCache(const ShapeCache&) = delete;
    ShapeCache& operator=(const ShapeCache&) = delete;

    // Draws the own shapes of `object` (m: its space to the target's device
    // space), straight through `direct` or from the object's picture.
    void draw(const DisplayObject& object, const Matrix& m, const ColorTransform& ct, cairo_t* target,
              ShapePainter& direct);
    // Draws the object faded by `alpha` as a whole (its shapes seen through
    // as one) when its picture holds all its shapes and nothing of them or
    // its view changed: the picture at that alpha. False, with nothing done,
    // otherwise (the caller then fades a group it draws the object into).
    bool drawFaded(const DisplayObject& object, const Matrix& m, const ColorTransform& ct, double alpha,
                   cairo_t* target);
    // The same for an object that cannot show this frame (a cover lies over
    // it): nothing is drawn, but its changes are followed and its picture is
    // ordered as if it were drawn, so it is ready when the object shows.
    void notice(const DisplayObject& object, const Matrix& m, const ColorTransform& ct);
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
    // Pictures ordered from the workers, and those the workers had made when taken.
    size_t ordered() const { return ordered_; }
    size_t madeAhead() const { return workers_.madeAhead(); }
    // Pixels of the pictures ordered and not yet taken (four bytes each).
    size_t pendingArea() const { return workers_.pendingArea(); }
    // Runs other drawing work on the picture workers (PictureWorkers::run).
    void runAhead(std::function<void()> work) { workers_.run(std::move(work)); }
    // Returns once the workers have made every picture ordered (tests and benchmarks).
    void waitForOrders() const { workers_.waitIdle(); }

private:
    using Shapes = std::shared_ptr<const std::vector<ArtShape>>;
    struct Entry {
        std::weak_ptr<const void> life;  // the object's (DisplayObject::lifeToken)
        Shapes shapes;           // null: none
        size_t pictured = 0;     // leading shapes the picture can hold (a text or bitmap ends them)
        bool planned = false;    // the picture's box and `refused` are worked out for this view
        bool refused = false;    // no picture for this view (too large, or not worth it)
        cairo_surface_t* picture = nullptr;
        std::shared_ptr<PictureWorkers::Job> job;  // the picture ordered ahead
        double a = 0, b = 0, c = 0, d = 0;
        ColorTransform color;
        double fracX = 0, fracY = 0;                   // sub-pixel position at the last change (the picture's)
        int left = 0, top = 0, width = 0, height = 0;  // the picture's box, relative to the whole-pixel position
        uint64_t frame = 0;
        uint64_t changed = 0;  // the frame of the last change (0: none yet)
        size_t count() const { return shapes ? shapes->size() : 0; }
        // The scale/rotation and colour are those the entry holds.
        bool sameView(const Matrix& m, const ColorTransform& ct) const {
            return a == m.a && b == m.b && c == m.c && d == m.d && color == ct;
        }
    };

    bool refreshShapes(Entry& e, const DisplayObject& object);
    // The object's entry brought up to this frame. True when its shapes or
    // view changed (the entry then holds the new view, no picture, and the
    // picture is ordered unless the object changed in the frame before too).
    bool follow(Entry& e, const DisplayObject& object, const Matrix& m, const ColorTransform& ct);
    // The picture's box for the entry's view, or refused when the view wants
    // none (too large, or drawing is cheaper than copying); worked out when
    // first wanted, not in every frame of an object that keeps changing.
    void plan(Entry& e, const Matrix& m, const ColorTransform& ct);
    PictureWorkers::Order orderOf(const Entry& e) const;
    // The picture's memory is given back by a worker (PictureWorkers::discard).
    void dropPicture(Entry& e);
    void dropJob(Entry& e);
    // Orders the entry's picture unless the pictures ordered would then
    // exceed kMaxPendingArea.
    bool orderAhead(Entry& e);
    // Takes the entry's ordered picture if a worker has made it and the
    // memory budget allows.
    bool takeMade(Entry& e);
    // Picture made; none (refused for this view, or put off to a later
    // frame); or none because nothing of the pictured shapes can show on
    // `target`.
    enum class Made { Picture, None, Hidden };
    Made rasterize(Entry& e, const Matrix& m, cairo_t* target);
    static void drawPicture(const Entry& e, const Matrix& m, cairo_t* target, double alpha = 1);

    TextLayoutCache& text_;
    mutable PictureWorkers workers_;  // (waiting for them hands them this frame's orders)
    std::unordered_map<const DisplayObject*, Entry> entries_;
    uint64_t frame_ = 1;
    size_t totalArea_ = 0;
    size_t newArea_ = 0;  // pixels of the pictures made this frame
    size_t pictures_ = 0;
    size_t rasterized_ = 0, reused_ = 0, ordered_ = 0;
    bool deferred_ = false;
};

}  // namespace platform
