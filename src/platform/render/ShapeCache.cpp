#include "platform/render/ShapeCache.h"

#include <algorithm>
#include <cmath>

#include <cairo.h>

#include "platform/display/DisplayObject.h"
#include "platform/render/DrawCost.h"
#include "platform/render/ShapePainter.h"

namespace platform {

namespace {

// The whole-pixel shift of a picture laid out at sub-pixel position `frac`
// for an object now at `t`: the whole pixel nearest the object's place (at
// most half a pixel off, the picture never resampled).
double pictureShift(double t, double frac) {
    return std::round(t - frac);
}

bool pictureKind(ArtShape::Kind kind) {
    return kind != ArtShape::Kind::Text && kind != ArtShape::Kind::Bitmap;
}

// Compares the object's shapes with the kept ones while visiting them, and
// copies them only from the first difference on.
struct ShapeDiff {
    const std::vector<ArtShape>* kept = nullptr;
    size_t matched = 0;
    bool changed = false;
    std::vector<ArtShape> fresh;

    void visit(const ArtShape& s) {
        if (!changed && matched < kept->size() && (*kept)[matched] == s) {
            ++matched;
            return;
        }
        if (!changed) {
            changed = true;
            fresh.assign(kept->begin(), kept->begin() + std::ptrdiff_t(matched));
        }
        fresh.push_back(s);
    }
};

}  // namespace

void ShapeCache::dropPicture(Entry& e) {
    if (!e.picture) return;
    workers_.discard(e.picture);
    e.picture = nullptr;
    totalArea_ -= size_t(e.width) * size_t(e.height);
}

ShapeCache::ShapeCache(TextLayoutCache& text) : text_(text), workers_(text, kWorkerThreads) {}

ShapeCache::~ShapeCache() {
    for (auto& [object, e] : entries_) {
        dropPicture(e);
        dropJob(e);
    }
}

bool ShapeCache::refreshShapes(Entry& e, const DisplayObject& object) {
    static const std::vector<ArtShape> kNone;
    ShapeDiff diff;
    diff.kept = e.shapes ? e.shapes.get() : &kNone;
    object.forEachOwnShape([&diff](const ArtShape& s) { diff.visit(s); });
    if (!diff.changed && diff.matched == diff.kept->size()) return false;
    if (!diff.changed) diff.fresh.assign(diff.kept->begin(), diff.kept->begin() + std::ptrdiff_t(diff.matched));
    e.shapes = std::make_shared<const std::vector<ArtShape>>(std::move(diff.fresh));
    e.pictured = size_t(std::find_if(e.shapes->begin(), e.shapes->end(),
                                     [](const ArtShape& s) { return !pictureKind(s.kind); }) -
                        e.shapes->begin());
    return true;
}

void ShapeCache::plan(Entry& e, const Matrix& m, const ColorTransform& ct) {
    // Laid out at the sub-pixel position the object has now (whole pixels
    // taken off), so where it lands depends on nothing but the object's own
    // moves.
    Matrix local = m;
    local.tx = e.fracX;
    local.ty = e.fracY;
    ShapePainter::Extent extent;
    double straightCost = 0;
    for (size_t i = 0; i < e.pictured; ++i) {
        ShapePainter::addExtent((*e.shapes)[i], local, extent);
        straightCost += DrawCost::straight((*e.shapes)[i], m, ct);
    }
    const double left = std::floor(extent.left) - 1, top = std::floor(extent.top) - 1;
    const double width = std::ceil(extent.right) + 1 - left, height = std::ceil(extent.bottom) + 1 - top;
    const double area = width * height;
    e.planned = true;
    e.refused = e.pictured == 0 || !extent.any || !(area <= kMaxPictureArea) || !(DrawCost::picture(area) < straightCost);
    if (e.refused) return;
    e.left = int(left);
    e.top = int(top);
    e.width = int(width);
    e.height = int(height);
}

PictureWorkers::Order ShapeCache::orderOf(const Entry& e) const {
    PictureWorkers::Order order;
    order.shapes = e.shapes;
    order.count = e.pictured;
    order.local = Matrix{e.a, e.b, e.c, e.d, e.fracX - e.left, e.fracY - e.top};
    order.color = e.color;
    order.width = e.width;
    order.height = e.height;
    return order;
}

void ShapeCache::dropJob(Entry& e) {
    if (!e.job) return;
    workers_.cancel(*e.job);
    e.job.reset();
}

bool ShapeCache::orderAhead(Entry& e) {
    if (double(workers_.pendingArea()) + double(e.width) * double(e.height) > kMaxPendingArea) return false;
    e.job = workers_.order(orderOf(e));
    ++ordered_;
    return true;
}

bool ShapeCache::takeMade(Entry& e) {
    if (!e.job || double(totalArea_) + double(e.width) * double(e.height) > kMaxTotalArea) return false;
    e.picture = workers_.takeIfMade(*e.job);
    if (!e.picture) return false;
    e.job.reset();
    totalArea_ += size_t(e.width) * size_t(e.height);
    ++rasterized_;
    return true;
}

ShapeCache::Made ShapeCache::rasterize(Entry& e, const Matrix& m, cairo_t* target) {
    double clipLeft, clipTop, clipRight, clipBottom;
    cairo_identity_matrix(target);
    cairo_clip_extents(target, &clipLeft, &clipTop, &clipRight, &clipBottom);
    const double x = pictureShift(m.tx, e.fracX) + e.left, y = pictureShift(m.ty, e.fracY) + e.top;
    const bool shows = !(x >= clipRight || y >= clipBottom || x + e.width <= clipLeft || y + e.height <= clipTop);
    if (deferred_) {
        // Deferred, the frame neither makes a picture nor waits for one: it
        // takes it once a worker has made it (in view or not, so a pan finds
        // it made). With the workers' orders at their bound, the object is
        // drawn straight and ordered in a later frame.
        if ((e.job || orderAhead(e)) && takeMade(e)) return Made::Picture;
        return shows ? Made::None : Made::Hidden;
    }
    // Nothing of it can show: no picture (nor drawing) until it comes into view.
    if (!shows) return Made::Hidden;
    // Within the memory budget, and spreading the pictures of a scene that
    // starts moving over a few frames.
    const double area = double(e.width) * double(e.height);
    if (double(totalArea_) + area > kMaxTotalArea) return Made::None;
    if (newArea_ > 0 && double(newArea_) + area > kMaxNewAreaPerFrame) return Made::None;
    newArea_ += size_t(area);
    e.picture = e.job ? workers_.take(*e.job) : PictureWorkers::paint(orderOf(e), text_);
    e.job.reset();
    totalArea_ += size_t(e.width) * size_t(e.height);
    ++rasterized_;
    return Made::Picture;
}

void ShapeCache::drawPicture(const Entry& e, const Matrix& m, cairo_t* target, double alpha) {
    const double x = pictureShift(m.tx, e.fracX) + e.left, y = pictureShift(m.ty, e.fracY) + e.top;
    cairo_identity_matrix(target);
    cairo_set_source_surface(target, e.picture, x, y);
    if (alpha >= 1) {
        cairo_rectangle(target, x, y, e.width, e.height);
        cairo_fill(target);
        return;
    }
    cairo_save(target);
    cairo_rectangle(target, x, y, e.width, e.height);
    cairo_clip(target);
    cairo_paint_with_alpha(target, alpha);
    cairo_restore(target);
}

bool ShapeCache::follow(Entry& e, const DisplayObject& object, const Matrix& m, const ColorTransform& ct) {
    if (e.life.expired()) {
        // New, or a new object where one drawn before was freed: nothing of
        // the old one's is kept.
        dropPicture(e);
        dropJob(e);
        e = Entry{};
        e.life = object.lifeToken();
    }
    e.frame = frame_;
    const bool shapesChanged = refreshShapes(e, object);
    const bool viewChanged = !e.sameView(m, ct);
    if (!shapesChanged && !viewChanged) return false;
    // Changed since the last frame: drawn straight, and given a picture in
    // the next frame unless it changes again.
    dropPicture(e);
    dropJob(e);
    e.a = m.a;
    e.b = m.b;
    e.c = m.c;
    e.d = m.d;
    e.color = ct;
    e.fracX = m.tx - std::floor(m.tx);
    e.fracY = m.ty - std::floor(m.ty);
    // The picture is ordered now, unless the object changed in the frame
    // before too (it may well change again).
    const bool changing = e.changed != 0 && e.changed + 1 == frame_;
    e.changed = frame_;
    e.planned = false;
    if (changing) return true;
    plan(e, m, ct);
    if (!e.refused) orderAhead(e);
    return true;
}

void ShapeCache::draw(const DisplayObject& object, const Matrix& m, const ColorTransform& ct, cairo_t* target,
                      ShapePainter& direct) {
    Entry& e = entries_[&object];
    if (follow(e, object, m, ct)) {
        for (size_t i = 0; i < e.count(); ++i) direct.draw((*e.shapes)[i], m, ct);
        return;
    }
    if (e.count() == 0) return;
    if (e.picture) {
        ++reused_;
    } else {
        if (!e.planned) plan(e, m, ct);
        const Made made = e.refused ? Made::None : rasterize(e, m, target);
        if (made != Made::Picture) {
            for (size_t i = made == Made::Hidden ? e.pictured : 0; i < e.count(); ++i)
                direct.draw((*e.shapes)[i], m, ct);
            return;
        }
    }
    drawPicture(e, m, target);
    for (size_t i = e.pictured; i < e.count(); ++i) direct.draw((*e.shapes)[i], m, ct);
}

bool ShapeCache::drawFaded(const DisplayObject& object, const Matrix& m, const ColorTransform& ct, double alpha,
                           cairo_t* target) {
    const auto found = entries_.find(&object);
    if (found == entries_.end()) return false;
    Entry& e = found->second;
    if (!e.picture || e.pictured != e.count() || e.life.expired()) return false;
    if (!e.sameView(m, ct)) return false;
    ShapeDiff diff;  // (the entry's own shapes stay as they are)
    diff.kept = e.shapes.get();
    object.forEachOwnShape([&diff](const ArtShape& s) { diff.visit(s); });
    if (diff.changed || diff.matched != e.count()) return false;
    e.frame = frame_;
    ++reused_;
    drawPicture(e, m, target, alpha);
    return true;
}

void ShapeCache::notice(const DisplayObject& object, const Matrix& m, const ColorTransform& ct) {
    Entry& e = entries_[&object];
    if (follow(e, object, m, ct) || e.count() == 0 || e.picture) return;
    if (!e.planned) plan(e, m, ct);
    if (e.refused) return;
    // Ordered if it was not (it held still at last); deferred, a picture
    // made meanwhile is taken, as for an object outside the redrawn areas.
    if (!e.job) orderAhead(e);
    if (deferred_) takeMade(e);
}

void ShapeCache::keep(const DisplayObject& object) {
    const auto found = entries_.find(&object);
    if (found == entries_.end()) return;
    found->second.frame = frame_;
    // Deferred, a picture made meanwhile moves into the cache (its order
    // no longer held), to be shown when the object is drawn again.
    if (deferred_ && !found->second.picture) takeMade(found->second);
}

void ShapeCache::endFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.frame != frame_) {
            dropPicture(it->second);
            dropJob(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    newArea_ = 0;
    pictures_ = 0;
    for (const auto& [object, e] : entries_) pictures_ += e.picture ? 1 : 0;
    workers_.wake();  // on what this frame ordered
    ++frame_;
}

}  // namespace platform
