/*
 * Works out which boxes of the surface have to be redrawn for a frame. update() walks the display
 * tree in drawing order and records, for each object drawn, a hash of its look, the box of its own
 * drawing and the box of its whole subtree. Comparing this record with the previous one yields the
 * changed boxes, which are merged into a few or give way to the whole surface. touchesDamage()
 * answers from the latest update(), so that has to run first in each frame. The walk has to follow
 * the renderer's rules, or visible changes would be missed.
 */
#include "platform/render/DamageTracker.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <string_view>

#include "platform/display/ArtShape.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/render/DrawRules.h"
#include "platform/render/ShapePainter.h"

namespace platform {

namespace {

// Pieces smaller than this (in pixels) are merged into their neighbour's box
// when that costs no more than drawing them apart.
constexpr long long kMergeSlack = 32 * 32;
// More changed pieces than this are drawn as one box around them all.
constexpr size_t kMaxPieces = 48;
// A damage covering more than this share of the surface redraws it whole.
constexpr double kWholeShare = 0.6;

// Folds one value into a running hash. The result depends on the order of the values, and equal
// hashes are later taken to mean an unchanged look, so whatever affects drawing has to pass
// through here.
uint64_t damageMix(uint64_t h, uint64_t v) {
    h ^= v * 0x9E3779B97F4A7C15ull;
    h = (h << 27) | (h >> 37);
    return h * 0xC2B2AE3D27D4EB4Full + 0x165667B19E3779F9ull;
}

uint64_t damageMix(uint64_t h, double v) {
    // 0.0 and -0.0 compare equal but differ in their bits; mapping both to 0 keeps a mere change
    // of sign from counting as damage.
    return damageMix(h, v == 0 ? uint64_t(0) : std::bit_cast<uint64_t>(v));
}

uint64_t damageMix(uint64_t h, std::string_view s) {
    // std::hash may differ between runs of the program, which is enough here because looks are
    // only compared within one run.
    return damageMix(h, uint64_t(std::hash<std::string_view>{}(s)));
}

uint64_t damageMix(uint64_t h, const Matrix& m) {
    for (const double v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) h = damageMix(h, v);
    return h;
}

uint64_t damageMix(uint64_t h, const ColorTransform& ct) {
    for (const double v : {ct.redMultiplier, ct.greenMultiplier, ct.blueMultiplier, ct.alphaMultiplier, ct.redOffset,
                           ct.greenOffset, ct.blueOffset, ct.alphaOffset})
        h = damageMix(h, v);
    return h;
}

// Everything of a shape that changes how it is drawn.
uint64_t damageShapeLook(uint64_t h, const ArtShape& s) {
    h = damageMix(h, uint64_t(s.kind));
    for (const double v : {s.x, s.y, s.width, s.height, s.radius, s.fillAlpha, s.strokeAlpha, s.strokeWidth,
                           s.textSize, s.gradient.angle})
        h = damageMix(h, v);
    // The count goes in before the points, so lists of different length do not run into the values
    // that follow.
    h = damageMix(h, uint64_t(s.points.size()));
    for (const double p : s.points) h = damageMix(h, p);
    // Each flag has its own bit and the gradient type starts at bit 3: fill and bold with type
    // value 1 give 1 + 4 + 8 = 13.
    h = damageMix(h, uint64_t(s.hasFill) | uint64_t(s.hasStroke) << 1 | uint64_t(s.bold) << 2 |
                         uint64_t(s.gradient.type) << 3);
    h = damageMix(h, uint64_t(s.fillColor) << 32 | s.strokeColor);
    h = damageMix(h, uint64_t(s.textColor));
    for (const GradientStop& stop : s.gradient.stops) {
        h = damageMix(h, stop.ratio);
        h = damageMix(h, stop.alpha);
        h = damageMix(h, uint64_t(stop.color));
    }
    h = damageMix(h, std::string_view(s.text));
    h = damageMix(h, std::string_view(s.align));
    return damageMix(h, std::string_view(s.label));
}

// Room around a text's box for glyphs that reach past their layout, in the
// text's own units.
double damageTextMargin(double size) {
    // Size 20 gives 6 units and size 5 gives the minimum of 2. abs() keeps a negative size from
    // shrinking the margin.
    return std::max(2.0, std::abs(size) * 0.3);
}

// The surface area of a local rectangle grown by `margin` local units.
void damageAddRect(double l, double t, double r, double b, double margin, const Matrix& m,
                   ShapePainter::Extent& extent) {
    // All four corners are needed, since under rotation or skew any of them can be the outermost.
    const double corners[4][2] = {{l - margin, t - margin}, {r + margin, t - margin}, {r + margin, b + margin},
                                  {l - margin, b + margin}};
    for (const auto& c : corners) {
        const Point p = m.transformPoint({c[0], c[1]});
        // A corner that is not finite widens the extent to far beyond the surface, so the object
        // counts as covering everything instead of being lost.
        if (std::isfinite(p.x) && std::isfinite(p.y)) extent.add(p.x, p.y);
        else extent.add(-1e9, -1e9), extent.add(1e9, 1e9);
    }
}

}  // namespace

// An empty box is left out, because its coordinates would stretch the union towards a place where
// nothing is drawn.
DamageTracker::Box DamageTracker::Box::united(const Box& o) const {
    if (o.empty()) return *this;
    if (empty()) return o;
    return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right), std::max(bottom, o.bottom)};
}

DamageTracker::DamageTracker(int width, int height) : width_(std::max(1, width)), height_(std::max(1, height)) {}

// Example: 10.2 to 20.5 becomes 9 to 22, before clamping to the surface. A box wholly off the
// surface collapses to zero width or height.
DamageTracker::Box DamageTracker::surfaceBox(double left, double top, double right, double bottom) const {
    // One pixel more on each side for antialiasing and rounding.
    const double l = std::floor(left) - 1, t = std::floor(top) - 1, r = std::ceil(right) + 1,
                 b = std::ceil(bottom) + 1;
    auto clampX = [this](double v) { return int(std::clamp(v, 0.0, double(width_))); };
    auto clampY = [this](double v) { return int(std::clamp(v, 0.0, double(height_))); };
    // Written as negations so that NaN, which fails every comparison, also ends in an empty box
    // before it reaches the conversion to int.
    if (!(l <= r) || !(t <= b)) return {};
    return {clampX(l), clampY(t), clampX(r), clampY(b)};
}

// Hashes what the object draws itself and sets `own` to its box; children get items of their own.
// The first number mixed in differs per branch, so a text and a bitmap with equal values still
// differ.
uint64_t DamageTracker::ownLook(const DisplayObject& object, Box& own, const Matrix& m) const {
    ShapePainter::Extent extent;
    uint64_t h = 0;
    const DisplayObjectContainer* container = object.asContainer();
    if (const auto* field = container ? nullptr : dynamic_cast<const TextField*>(&object)) {
        h = damageMix(h, uint64_t(1));
        h = damageMix(h, std::string_view(field->text()));
        h = damageMix(h, std::string_view(field->align()));
        for (const double v : {field->size(), field->boxWidth(), field->boxHeight()}) h = damageMix(h, v);
        h = damageMix(h, uint64_t(field->bold()) | uint64_t(field->wordWrap()) << 1 | uint64_t(field->background) << 2 |
                             uint64_t(field->border) << 3);
        h = damageMix(h, uint64_t(field->textColor()) << 32 | field->backgroundColor);
        h = damageMix(h, uint64_t(field->borderColor));
        for (const TextField::ColorRun& run : field->colorRuns()) {
            // The casts through uint32_t stop a negative end from being sign-extended over the
            // half that holds begin.
            h = damageMix(h, uint64_t(uint32_t(run.begin)) << 32 | uint32_t(run.end));
            h = damageMix(h, uint64_t(run.color));
        }
        damageAddRect(0, 0, field->boxWidth(), field->boxHeight(), damageTextMargin(field->size()), m, extent);
    } else if (const auto* bitmap = container ? nullptr : dynamic_cast<const Bitmap*>(&object)) {
        h = damageMix(h, uint64_t(2));
        if (const BitmapData* data = bitmap->bitmapData.get()) {
            // The pixels themselves are not hashed, so a change of content is noticed only through
            // this stamp.
            h = damageMix(h, data->contentStamp());
            h = damageMix(h, uint64_t(uint32_t(data->width())) << 32 | uint32_t(data->height()));
            h = damageMix(h, uint64_t(bitmap->smoothing));
            h = damageMix(h, std::string_view(data->placeholderLabel));
            damageAddRect(0, 0, data->width(), data->height(), damageTextMargin(0), m, extent);
        }
    } else if (!container && dynamic_cast<const SimpleButton*>(&object)) {
        h = damageMix(h, uint64_t(3));  // only its state, a child, shows
    } else {
        h = damageMix(h, uint64_t(4));
        object.forEachOwnShape([&h, &m, &extent](const ArtShape& s) {
            h = damageShapeLook(h, s);
            ShapePainter::addExtent(s, m, extent);
            // The box of a text shape is added with a margin on top of the usual extent, so that
            // glyphs reaching past the layout are covered.
            if (s.kind == ArtShape::Kind::Text) {
                const ArtShape::Box b = s.bounds();
                damageAddRect(b.left, b.top, b.right, b.bottom, damageTextMargin(s.textSize), m, extent);
            }
        });
    }
    own = extent.any ? surfaceBox(extent.left, extent.top, extent.right, extent.bottom) : Box{};
    return h;
}

uint64_t DamageTracker::maskLook(const DisplayObject& mask, bool& hasArea) const {
    // As the renderer builds a mask's outline: the mask's whole transform,
    // its shapes and its visible children.
    ShapePainter::Extent extent;
    // The address is part of the hash, so replacing a mask by an identical one counts as a change.
    uint64_t h = damageMix(uint64_t(5), reinterpret_cast<uintptr_t>(&mask));
    std::function<void(const DisplayObject&, const Matrix&)> walk = [&](const DisplayObject& o, const Matrix& m) {
        if (!DrawRules::drawable(m)) return;
        h = damageMix(h, m);
        if (DrawRules::showsOwnShapes(o))
            o.forEachOwnShape([&h, &m, &extent](const ArtShape& s) {
                h = damageShapeLook(h, s);
                ShapePainter::addExtent(s, m, extent);
            });
        o.forEachRenderChild([&](const DisplayObject& child) {
            // Hidden children are skipped, while the visibility of the mask itself is not tested.
            if (child.visible()) walk(child, child.matrix().then(m));
        });
        // Without this mark, a child holding a grandchild would hash the same as two siblings.
        h = damageMix(h, uint64_t(6));  // end of the children
    };
    // Starting from the concatenated matrix makes a move of any ancestor of the mask change the
    // hash.
    walk(mask, mask.concatenatedMatrix());
    hasArea = extent.any;
    return h;
}

// Returns the box of the whole subtree. `context` carries the masks, scroll rectangles and group
// fades of the ancestors into the look of each descendant, so changing one of them marks all that
// it affects. An early return records no item, and compare() then treats an object drawn in the
// previous frame as removed.
DamageTracker::Box DamageTracker::visit(const DisplayObject& object, const Matrix& parentMatrix,
                                        const ColorTransform& parentColor, uint64_t context) {
    // The same choices as Renderer::drawObject and drawContent.
    if (!object.visible() || object.isMask()) return {};
    const double alpha = object.alpha();
    // Negated so that a NaN alpha is skipped too.
    if (!(alpha > 0)) return {};
    Matrix m = object.matrix().then(parentMatrix);
    if (!DrawRules::drawable(m)) return {};
    const bool group = DrawRules::drawnAsGroup(object);
    ColorTransform color = parentColor;
    if (!object.colorTransform().isIdentity() || (alpha != 1 && !group)) {
        ColorTransform local = object.colorTransform();
        // Outside a group the alpha multiplies into the colour and reaches the children that way:
        // 0.5 on a multiplier of 0.8 gives 0.4. A group's alpha goes into ctx instead.
        if (!group) local.alphaMultiplier *= alpha;
        color.concat(local);
    }
    if (DrawRules::transparent(color)) return {};

    uint64_t ctx = context;
    if (const DisplayObject* mask = object.mask()) {
        bool hasArea = false;
        ctx = damageMix(ctx, maskLook(*mask, hasArea));
        if (!hasArea) return {};
    }
    if (object.scrollRect) {
        const Rectangle& r = *object.scrollRect;
        // The matrix before the shift and the size define the clip window. The scroll position
        // enters through m in the next step: with r.x = 10, local x 10 lands at 0.
        ctx = damageMix(damageMix(damageMix(ctx, m), r.width), r.height);
        m = Matrix{1, 0, 0, 1, -r.x, -r.y}.then(m);
    }
    if (group) {
        ShapePainter::Extent extent;
        DrawRules::addExtent(object, m, extent);
        if (!extent.any) return {};
        // The group is clipped to its extent and faded as a whole.
        ctx = damageMix(ctx, alpha);
        // Rounded to whole pixels, so a shift of the extent within the same pixels does not mark
        // the whole group as changed.
        for (const double v : {std::floor(extent.left), std::floor(extent.top), std::ceil(extent.right),
                               std::ceil(extent.bottom)})
            ctx = damageMix(ctx, v);
    }

    // An index is kept rather than a reference, because visiting the children grows items_ and may
    // move it. Adding the parent first keeps items_ in drawing order.
    const size_t index = items_.size();
    items_.emplace_back();
    items_.back().object = &object;
    index_[&object] = index;
    Box own;
    uint64_t look = ownLook(object, own, m);
    look = damageMix(damageMix(damageMix(look, ctx), m), color);
    items_[index].look = look;
    items_[index].own = own;
    Box all = own;
    const bool leaf = !object.asContainer() && (dynamic_cast<const TextField*>(&object) ||
                                                 dynamic_cast<const Bitmap*>(&object));
    if (!leaf)
        object.forEachRenderChild(
            [&](const DisplayObject& child) { all = all.united(visit(child, m, color, ctx)); });
    items_[index].all = all;
    return all;
}

void DamageTracker::addChange(const Box& box) {
    if (!box.empty()) changes_.push_back(box);
}

// Example: A, B, C were drawn and now C, A, B. C is met at place 2, then A at 0 and B at 1 lie
// before it and count as moved. C itself needs no entry, since its overlap with A or B lies inside
// their boxes.
void DamageTracker::compare() {
    size_t latest = 0;  // the latest previous place met so far in drawing order
    bool any = false;
    for (const Item& item : items_) {
        const auto found = previousIndex_.find(item.object);
        if (found == previousIndex_.end()) {
            addChange(item.own);
            continue;
        }
        Item& before = previous_[found->second];
        before.seen = true;
        // Drawn before something it was drawn after: it changed places.
        const bool moved = any && found->second < latest;
        if (!moved) {
            latest = found->second;
            any = true;
        }
        // The old box has to be redrawn to uncover what was behind, the new one to show the
        // object.
        if (moved || before.look != item.look || !(before.own == item.own)) {
            addChange(before.own);
            addChange(item.own);
        }
    }
    // What remains unseen was drawn in the previous frame but not in this one, so its old place
    // has to be cleared.
    for (const Item& before : previous_)
        if (!before.seen) addChange(before.own);
}

void DamageTracker::merge(std::vector<Box>& boxes) const {
    // Beyond kMaxPieces the pairwise search below is skipped, as its cost climbs steeply with the
    // number of boxes.
    if (boxes.size() > kMaxPieces) {
        Box all;
        for (const Box& b : boxes) all = all.united(b);
        boxes.assign(1, all);
        return;
    }
    // Overlapping boxes, and boxes whose union costs little more than both.
    for (bool merged = true; merged;) {
        merged = false;
        // The search restarts after each merge, since the larger box may now reach one already
        // passed. Each merge removes a box, so the loop ends.
        for (size_t i = 0; i < boxes.size() && !merged; ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                const Box u = boxes[i].united(boxes[j]);
                // Two 10x10 boxes side by side, 10 pixels apart, join: 300 <= 200 + 1024. Two
                // 100x100 boxes 100 pixels apart stay separate: 30000 > 20000 + 1024.
                if (boxes[i].intersects(boxes[j]) || u.area() <= boxes[i].area() + boxes[j].area() + kMergeSlack) {
                    boxes[i] = u;
                    boxes.erase(boxes.begin() + std::ptrdiff_t(j));
                    merged = true;
                    break;
                }
            }
    }
    // Joining down to kMaxBoxes may add area to redraw but loses no damage, because a union covers
    // both its boxes.
    while (boxes.size() > kMaxBoxes) {
        size_t bi = 0, bj = 1;
        long long best = -1;
        for (size_t i = 0; i < boxes.size(); ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                const long long growth = boxes[i].united(boxes[j]).area() - boxes[i].area() - boxes[j].area();
                if (best < 0 || growth < best) {
                    best = growth;
                    bi = i;
                    bj = j;
                }
            }
        boxes[bi] = boxes[bi].united(boxes[bj]);
        boxes.erase(boxes.begin() + std::ptrdiff_t(bj));
    }
}

const std::vector<DamageTracker::Box>& DamageTracker::update(const Stage& stage, uint32_t background) {
    // The record of the last update becomes the previous one, and the older buffers are cleared
    // for reuse.
    std::swap(items_, previous_);
    std::swap(index_, previousIndex_);
    items_.clear();
    index_.clear();
    changes_.clear();

    visit(stage, Matrix{}, ColorTransform{}, 0);

    // The first update has nothing to compare with, and a new background shows everywhere, so both
    // redraw the whole surface and leave changes_ empty.
    bool wholeNow = !known_ || background != background_;
    if (!wholeNow) {
        compare();
        merge(changes_);
        long long area = 0;
        for (const Box& b : changes_) area += b.area();
        // On a 1000x500 surface the limit is 300000 pixels of changed area.
        wholeNow = double(area) > kWholeShare * double(width_) * double(height_);
    }
    known_ = true;
    background_ = background;

    // What changed now, and what changed in the frame before.
    whole_ = wholeNow || lastWhole_;
    damage_.clear();
    if (whole_) {
        damage_.push_back({0, 0, width_, height_});
    } else {
        // A change is thus reported in its own frame and again in the next, so a target that still
        // holds the picture of two frames ago is also brought up to date.
        damage_ = changes_;
        damage_.insert(damage_.end(), lastChanges_.begin(), lastChanges_.end());
        merge(damage_);
    }
    // Stores wholeNow, not whole_; otherwise one full redraw would force the next one for ever.
    // For the same reason lastChanges_ takes this frame's changes and not damage_.
    lastWhole_ = wholeNow;
    lastChanges_ = changes_;
    return damage_;
}

// Tests the subtree box, so false covers the object's children as well. An object that the walk
// did not record has no known box and counts as touched.
bool DamageTracker::touchesDamage(const DisplayObject& object) const {
    if (whole_) return true;
    const auto found = index_.find(&object);
    if (found == index_.end()) return true;
    const Box& all = items_[found->second].all;
    return std::any_of(damage_.begin(), damage_.end(), [&all](const Box& b) { return b.intersects(all); });
}

}  // namespace platform
