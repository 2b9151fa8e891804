/*
 * Implements the base node of the display tree: its transform, bounds, hit tests, mask link and
 * broadcast membership. Geometry reads matrix_, while scale and rotation are stored beside it, so
 * the setters here must keep both forms in step. Bounds and hit tests recurse through
 * forEachOwnShape and forEachRenderChild, and a subclass changes what counts as content by
 * overriding those two. Conversions between spaces walk the raw parent_ pointers up to the topmost
 * ancestor.
 */
#include "platform/display/DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/library/SymbolDef.h"
#include "platform/player/BroadcastRegistry.h"
#include "platform/player/Runtime.h"

namespace platform {

namespace {

// The flag marks an empty accumulator, so its starting value never enters the union. For example,
// {10, 10, 5, 5} joined with {20, 0, 5, 5} gives edges 10, 0, 25, 15 and so {10, 0, 15, 15}.
void unite(Rectangle& acc, bool& any, const Rectangle& r) {
    if (!any) {
        acc = r;
        any = true;
        return;
    }
    const double l = std::min(acc.left(), r.left()), t = std::min(acc.top(), r.top());
    const double rr = std::max(acc.right(), r.right()), b = std::max(acc.bottom(), r.bottom());
    acc = {l, t, rr - l, b - t};
}

// Brings 270 to -90, -190 to 170 and 540 to 180; exactly 180 and -180 both stay as they are. NaN
// and infinities pass through unchanged.
double normalizeDegrees(double deg) {
    if (!std::isfinite(deg)) return deg;
    deg = std::fmod(deg, 360.0);
    if (deg > 180) deg -= 360;
    else if (deg < -180) deg += 360;
    return deg;
}

}  // namespace

DisplayObject::DisplayObject() {
    // Base constructors run first, so symbol and parent are already set when a derived constructor
    // body starts.
    if (auto construction = Runtime::takeConstruction()) {
        symbol_ = construction->symbol;
        name_ = std::move(construction->name);
        // A timeline child knows its parent (and so its stage) while its
        // constructor runs; the parent lists it once it is built.
        parent_ = construction->parent;
    }
    if (name_.empty()) {
        static unsigned instances = 0;
        name_ = "instance" + std::to_string(++instances);
    }
}

DisplayObject::~DisplayObject() {
    // Both mask links are raw pointers, so each partner must forget this object. The comparison
    // with this leaves a partner alone when it has since been paired with another object.
    if (mask_ && mask_->maskOf_ == this) mask_->maskOf_ = nullptr;
    if (maskOf_ && maskOf_->mask_ == this) maskOf_->mask_ = nullptr;
    if (Runtime* rt = Runtime::currentOrNull()) rt->broadcasts().leave(this);
}

void DisplayObject::rebuildMatrix() {
    // The whole matrix is replaced below, so the position has to be carried over. Only the two
    // scales and one rotation go in, so skew given through setMatrix does not survive.
    const double tx = matrix_.tx, ty = matrix_.ty;
    matrix_ = Matrix::fromComponents(tx, ty, scaleX_, scaleY_, rotation_);
}

void DisplayObject::setX(double v) {
    matrix_.tx = v;
    transformScripted_ = true;
}

void DisplayObject::setY(double v) {
    matrix_.ty = v;
    transformScripted_ = true;
}

void DisplayObject::setScaleX(double v) {
    scaleX_ = v;
    rebuildMatrix();
    transformScripted_ = true;
}

void DisplayObject::setScaleY(double v) {
    scaleY_ = v;
    rebuildMatrix();
    transformScripted_ = true;
}

void DisplayObject::setRotation(double degrees) {
    rotation_ = normalizeDegrees(degrees);
    rebuildMatrix();
    transformScripted_ = true;
}

// Derives scale and rotation from the matrix. With a=0, b=2, c=-3, d=0 the scales are 2 and 3 and
// the rotation is 90. A negative determinant means a mirrored object, and the sign goes to scaleY:
// a=-1, d=1 reads back as scaleX 1, scaleY -1, rotation 180.
void DisplayObject::setMatrix(const Matrix& m) {
    matrix_ = m;
    scaleX_ = std::hypot(m.a, m.b);
    scaleY_ = std::hypot(m.c, m.d);
    if (m.a * m.d - m.b * m.c < 0) scaleY_ = -scaleY_;
    rotation_ = (m.a == 0 && m.b == 0) ? 0 : std::atan2(m.b, m.a) * 180.0 / std::numbers::pi;
    transformScripted_ = true;
}

// Leaves transformScripted_ alone, so the parent's timeline can go on moving the child through
// later keyframes.
void DisplayObject::applyPlacementTransform(double px, double py, double sx, double sy, double rot, double a,
                                            bool vis) {
    scaleX_ = sx;
    scaleY_ = sy;
    rotation_ = normalizeDegrees(rot);
    matrix_ = Matrix::fromComponents(px, py, sx, sy, rotation_);
    alpha_ = a;
    visible_ = vis;
}

double DisplayObject::width() const {
    return parent_ ? getBounds(parent_).width : matrix_.transformRect(getBounds(this)).width;
}

double DisplayObject::height() const {
    return parent_ ? getBounds(parent_).height : matrix_.transformRect(getBounds(this)).height;
}

void DisplayObject::setWidth(double w) {
    const double current = width();
    // A zero size has no ratio to scale by, so the request is ignored. Otherwise a width of 50 at
    // scaleX 2, set to 100, gives scaleX 4.
    if (current == 0 || !std::isfinite(w)) return;
    setScaleX(scaleX_ * (w / current));
}

void DisplayObject::setHeight(double h) {
    const double current = height();
    if (current == 0 || !std::isfinite(h)) return;
    setScaleY(scaleY_ * (h / current));
}

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = matrix_;
    for (const DisplayObject* p = parent_; p; p = p->parent_) m.concat(p->matrix_);
    return m;
}

// Remembers the node just below the one being looked at, so the result is the stage's direct child
// on this branch. The stage itself and detached trees give null.
DisplayObject* DisplayObject::root() const {
    const DisplayObject* below = this;
    for (const DisplayObject* p = parent_; p; p = p->parent_) {
        if (dynamic_cast<const Stage*>(p)) return const_cast<DisplayObject*>(below);
        below = p;
    }
    return nullptr;
}

Stage* DisplayObject::stage() const {
    const DisplayObject* top = this;
    while (top->parent_) top = top->parent_;
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(top));
}

void DisplayObject::forEachOwnShape(const std::function<void(const ArtShape&)>& fn) const {
    if (!symbol_) return;
    const int frame = artFrame();
    // Layer ranges include both ends: a layer from 2 to 5 shows on frames 2 and 5, but not on 6.
    for (const ArtLayer& layer : symbol_->art)
        if (frame >= layer.from && frame <= layer.to)
            for (const ArtShape& s : layer.shapes) fn(s);
}

void DisplayObject::forEachRenderChild(const std::function<void(const DisplayObject&)>&) const {}

bool DisplayObject::hitsOwnContent(Point local) const {
    bool hit = false;
    // The visitor cannot be stopped early, so the flag only skips further shape tests after the
    // first hit.
    forEachOwnShape([&](const ArtShape& s) {
        if (!hit && s.contains(local.x, local.y)) hit = true;
    });
    return hit;
}

// Each shape box is transformed before it is joined, and children extend the same accumulator with
// their own matrix put in front of the parent's.
void DisplayObject::boundsInto(const Matrix& toTarget, Rectangle& acc, bool& any) const {
    forEachOwnShape([&](const ArtShape& s) {
        const ArtShape::Box b = s.bounds();
        unite(acc, any, toTarget.transformRect({b.left, b.top, b.right - b.left, b.bottom - b.top}));
    });
    forEachRenderChild([&](const DisplayObject& child) {
        child.boundsInto(child.matrix_.then(toTarget), acc, any);
    });
}

Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    Matrix toTarget;
    // Goes up to the topmost ancestor and back down through the target's inverse, so both objects
    // need to share that ancestor when a target is given.
    if (targetSpace != this) {
        toTarget = concatenatedMatrix();
        if (targetSpace) toTarget.concat(targetSpace->concatenatedMatrix().inverted());
    }
    Rectangle acc;
    bool any = false;
    boundsInto(toTarget, acc, any);
    // An object without content still has a place: a zero-sized rectangle at its origin in the
    // target space.
    if (!any) {
        const Point o = toTarget.transformPoint({0, 0});
        return {o.x, o.y, 0, 0};
    }
    return acc;
}

Point DisplayObject::localToGlobal(Point local) const {
    return concatenatedMatrix().transformPoint(local);
}

Point DisplayObject::globalToLocal(Point global) const {
    return concatenatedMatrix().inverted().transformPoint(global);
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    return getBounds(nullptr).intersects(other.getBounds(nullptr));
}

// Hands the stage point down unchanged, because each node maps it through its own chain of
// matrices.
bool DisplayObject::contentHit(Point stagePt) const {
    const Point local = globalToLocal(stagePt);
    if (hitsOwnContent(local)) return true;
    bool hit = false;
    forEachRenderChild([&](const DisplayObject& child) {
        if (!hit && child.contentHit(stagePt)) hit = true;
    });
    return hit;
}

bool DisplayObject::hitTestPoint(double stageX, double stageY, bool shapeFlag) const {
    if (!shapeFlag) return getBounds(nullptr).contains(stageX, stageY);
    return contentHit({stageX, stageY});
}

void DisplayObject::setMask(DisplayObject* m) {
    // The old pairing is undone before the new one is made, so setting the same mask again still
    // ends with both links in place.
    if (mask_ && mask_->maskOf_ == this) mask_->maskOf_ = nullptr;
    mask_ = m;
    if (m) m->maskOf_ = this;
}

std::string DisplayObject::className() const {
    return symbol_ ? symbol_->name : runtimeClassName();
}

EventDispatcher* DisplayObject::eventParent() const {
    return parent_;
}

void DisplayObject::listenerAdded(const std::string& type) {
    // Only types the registry recognises are joined; the destructor leaves the registry again.
    if (auto kind = BroadcastRegistry::kindOf(type))
        if (Runtime* rt = Runtime::currentOrNull()) rt->broadcasts().join(*kind, this);
}

void DisplayObject::finishConstruction() {}

}  // namespace platform
