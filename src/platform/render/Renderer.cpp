/*
 * Walks a stage's display list and draws it with cairo into one ARGB32 image, either whole or
 * clipped to the boxes the damage tracker reports. Both ways clear the background, find the opaque
 * cover and recurse through the tree, passing each child the matrix and colour combined so far.
 * Objects ahead of the cover are only noticed by the shape cache; the others are drawn, through
 * temporary groups where a mask or a shared fade needs one. The cache's endFrame must follow the
 * walk, since it drops the pictures of objects not reached or kept and wakes the workers.
 */
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <cairo.h>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/PremultipliedPixel.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"
#include "platform/player/Log.h"
#include "platform/player/Runtime.h"
#include "platform/render/DrawRules.h"
#include "platform/render/StageCover.h"

namespace platform {

namespace {

// Measurers of the living renderers; the newest is the one text fields use.
std::vector<const TextMeasurer*>& installedMeasurers() {
    static std::vector<const TextMeasurer*> measurers;
    return measurers;
}

// "#rrggbb", "0xRRGGBB" or a number; nothing for anything else.
std::optional<uint32_t> parseColor(const nlohmann::json& value) {
    if (value.is_number()) {
        const double v = value.get<double>();
        // Only whole numbers in range pass: 255 is blue, while 1.5, -1 and 16777216 are refused.
        if (v >= 0 && v <= 0xFFFFFF && v == std::floor(v)) return uint32_t(v);
        return std::nullopt;
    }
    if (!value.is_string()) return std::nullopt;
    std::string s = value.get<std::string>();
    if (s.starts_with("#")) s = s.substr(1);
    else if (s.starts_with("0x") || s.starts_with("0X")) s = s.substr(2);
    // Exactly six hex digits must remain, so the short form "#fff" is refused and std::stoul below
    // can neither throw nor overflow.
    if (s.size() != 6 || s.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return std::nullopt;
    return uint32_t(std::stoul(s, nullptr, 16));
}

}  // namespace

// Sizes below 1 become 1. The measurer, painter and shape cache share one layout cache, so it is
// built before them.
Renderer::Renderer(int width, int height)
    : width_(std::max(1, width)), height_(std::max(1, height)), text_(std::make_shared<TextLayoutCache>()) {
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
    cr_ = cairo_create(surface_);
    measurer_ = std::make_unique<PangoTextMeasurer>(text_);
    painter_ = std::make_unique<ShapePainter>(cr_, *text_);
    shapes_ = std::make_unique<ShapeCache>(*text_);
    installedMeasurers().push_back(measurer_.get());
    TextField::setMeasurer(measurer_.get());
}

Renderer::~Renderer() {
    auto& installed = installedMeasurers();
    // Renderers may go in any order, so the measurer is removed by value. With A then B made,
    // destroying A leaves B in use; destroying B first gives text fields A's again. This comes
    // before the measurer is freed, so text fields never keep a dangling one.
    installed.erase(std::remove(installed.begin(), installed.end(), measurer_.get()), installed.end());
    TextField::setMeasurer(installed.empty() ? nullptr : installed.back());
    // The cache still hands its pictures to its workers while it closes, and the painter draws on
    // cr_, so both go before the context and surface.
    shapes_.reset();
    painter_.reset();
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

uint32_t Renderer::backgroundColor() {
    const Runtime* rt = Runtime::currentOrNull();
    const nlohmann::json* value = rt ? rt->settings().find("display.backgroundColor") : nullptr;
    if (!value) return 0;
    if (const auto color = parseColor(*value)) return *color;
    // Asked for at every frame, so a bad setting is reported once per renderer rather than once
    // per frame.
    if (!backgroundWarned_) {
        backgroundWarned_ = true;
        Log::warning("renderer: display.backgroundColor " + value->dump() +
                     " is not a colour (\"#rrggbb\", \"0xRRGGBB\" or a number); using black");
    }
    return 0;
}

void Renderer::render(const Stage& stage) {
    // The tracker does not see this frame, so its record no longer matches the image; the next
    // renderChanges must redraw everything.
    if (damage_) damage_->forget();
    draw(stage);
}

const std::vector<DamageTracker::Box>& Renderer::renderChanges(const Stage& stage) {
    if (!damage_) damage_ = std::make_unique<DamageTracker>(width_, height_);
    const std::vector<DamageTracker::Box>& areas = damage_->update(stage, backgroundColor());
    // Returning here also skips endFrame: the cache's frame number stands still, and no picture is
    // dropped for not having been visited.
    if (areas.empty()) return areas;
    if (damage_->whole()) draw(stage);
    else drawAreas(stage, areas);
    return areas;
}

void Renderer::clearAndDraw(const Stage& stage, bool wholeSurface) {
    const uint32_t bg = backgroundColor();
    if (wholeSurface) cairo_reset_clip(cr_);
    cairo_identity_matrix(cr_);
    // SOURCE replaces the old pixels instead of blending with them. OVER must be back before the
    // walk, or each object would wipe out what lies under it.
    cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgb(cr_, ((bg >> 16) & 0xFF) / 255.0, ((bg >> 8) & 0xFF) / 255.0, (bg & 0xFF) / 255.0);
    cairo_paint(cr_);
    cairo_set_operator(cr_, CAIRO_OPERATOR_OVER);
    ShapePainter::prepare(cr_);
    // What an opaque cover over the whole surface hides is not drawn (its
    // pictures are still ordered, to be ready when the cover goes).
    cover_ = StageCover::find(stage, width_, height_, coverPath_);
    // Stays true until the walk reaches the cover; with no cover, everything is drawn.
    covered_ = cover_ != nullptr;
    drawObject(stage, Frame{});
    covered_ = false;
}

void Renderer::draw(const Stage& stage) {
    clearAndDraw(stage, true);
    shapes_->endFrame();
    finishFrame();
}

void Renderer::drawAreas(const Stage& stage, const std::vector<DamageTracker::Box>& areas) {
    // Only the areas are cleared and drawn, and only objects that reach them.
    cairo_reset_clip(cr_);
    // The boxes are in surface pixels, so no matrix left from earlier drawing may apply, nor may a
    // leftover path join the clip.
    cairo_identity_matrix(cr_);
    cairo_new_path(cr_);
    // All boxes go into one path for one clip; clipping to them one by one would leave only their
    // intersection.
    for (const DamageTracker::Box& b : areas) cairo_rectangle(cr_, b.left, b.top, b.right - b.left, b.bottom - b.top);
    cairo_clip(cr_);
    skipping_ = true;
    clearAndDraw(stage, false);
    skipping_ = false;
    // What was left out is unchanged: its cached pictures stay.
    damage_->forEachObject([this](const DisplayObject& object) { shapes_->keep(object); });
    // Has to follow the keep calls: it drops every entry not marked with this frame's number,
    // which would include the objects just skipped.
    shapes_->endFrame();
    cairo_reset_clip(cr_);
    finishFrame();
}

void Renderer::finishFrame() {
    // A cairo context that has failed stays failed and ignores later drawing, so it is replaced.
    // The painter holds the old context and is rebuilt with it; the shape cache is given cr_ at
    // each call and needs nothing.
    if (const cairo_status_t status = cairo_status(cr_); status != CAIRO_STATUS_SUCCESS) {
        Log::error(std::string("renderer: drawing failed: ") + cairo_status_to_string(status));
        if (damage_) damage_->forget();  // the picture is not what the tracker thinks
        cairo_destroy(cr_);
        cr_ = cairo_create(surface_);
        painter_ = std::make_unique<ShapePainter>(cr_, *text_);
    }
    cairo_surface_flush(surface_);
}

bool Renderer::frameOf(const DisplayObject& object, const Frame& parent, Frame& frame, bool& group) const {
    if (!object.visible() || object.isMask()) return false;
    if (skipping_ && !damage_->touchesDamage(object)) return false;
    const double alpha = object.alpha();
    // Written this way round so that a NaN alpha also counts as invisible.
    if (!(alpha > 0)) return false;
    frame = Frame{object.matrix().then(parent.matrix), parent.color};
    if (!DrawRules::drawable(frame.matrix)) return false;
    // A faded container with overlapping parts is drawn whole, then faded,
    // so its parts do not show through each other.
    group = DrawRules::drawnAsGroup(object);
    if (!object.colorTransform().isIdentity() || (alpha != 1 && !group)) {
        ColorTransform local = object.colorTransform();
        // A group's alpha is left to drawObject, which applies it when the finished group is
        // painted. Applied here as well, an alpha of 0.5 would come out as 0.25.
        if (!group) local.alphaMultiplier *= alpha;
        frame.color.concat(local);
    }
    return !DrawRules::transparent(frame.color);
}

bool Renderer::hasRenderChildren(const DisplayObject& object) {
    bool any = false;
    object.forEachRenderChild([&any](const DisplayObject&) { any = true; });
    return any;
}

// Works out matrix and colour just as drawObject does. The cache compares both with the last
// frame's, so any difference here would throw the picture away at the moment the cover goes.
void Renderer::noticeHidden(const DisplayObject& object, const Frame& parent) {
    Frame frame;
    bool group = false;
    if (!frameOf(object, parent, frame, group)) return;
    if (object.scrollRect) frame.matrix = Matrix{1, 0, 0, 1, -object.scrollRect->x, -object.scrollRect->y}.then(frame.matrix);
    auto noticeChild = [this, &frame](const DisplayObject& child) { noticeHidden(child, frame); };
    if (!object.asContainer()) {
        if (const auto* bitmap = dynamic_cast<const Bitmap*>(&object)) {
            // A picture drawn from art is drawn on a worker meanwhile.
            if (BitmapData* data = bitmap->bitmapData.get())
                data->drawAhead([this](std::function<void()> work) { shapes_->runAhead(std::move(work)); });
            return;
        }
        if (dynamic_cast<const TextField*>(&object)) return;
        if (dynamic_cast<const SimpleButton*>(&object)) {
            object.forEachRenderChild(noticeChild);
            return;
        }
    }
    shapes_->notice(object, frame.matrix, frame.color);
    object.forEachRenderChild(noticeChild);
}

void Renderer::drawObject(const DisplayObject& object, const Frame& parent) {
    if (covered_ && &object != cover_ &&
        std::find(coverPath_.begin(), coverPath_.end(), &object) == coverPath_.end()) {
        // Drawn before the cover, which hides it: only noticed.
        noticeHidden(object, parent);
        return;
    }
    // The cover and whatever the walk meets after it lie on top, so from here on objects are
    // drawn.
    if (&object == cover_) covered_ = false;
    Frame frame;
    bool group = false;
    if (!frameOf(object, parent, frame, group)) {
        // (A container of the cover always draws; were it not, what follows
        // is not left out.)
        covered_ = false;
        return;
    }
    const double alpha = object.alpha();
    // A faded object made of its own shapes alone, all in its picture, is
    // that picture faded: no group to draw it into first.
    if (group && !object.mask() && !object.scrollRect && !hasRenderChildren(object) &&
        shapes_->drawFaded(object, frame.matrix, frame.color, alpha, cr_))
        return;

    // One save covers the clips of mask, scrollRect and group alike; every way out below must
    // restore it, or the clip would cut off the siblings drawn next.
    const bool saved = object.mask() || object.scrollRect || group;
    if (saved) cairo_save(cr_);
    // Masked content is drawn into a group over the mask's box, then filled
    // through the mask's outline (cheaper than clipping every piece to it).
    cairo_path_t* maskPath = nullptr;
    if (const DisplayObject* mask = object.mask()) {
        // Called after the save because it also narrows the clip to the mask's box.
        maskPath = maskOutline(*mask);
        if (!maskPath) {
            cairo_restore(cr_);
            return;
        }
        cairo_push_group(cr_);
    }
    if (object.scrollRect) {
        const Rectangle& r = *object.scrollRect;
        const cairo_matrix_t cm{frame.matrix.a, frame.matrix.b,  frame.matrix.c,
                                frame.matrix.d, frame.matrix.tx, frame.matrix.ty};
        cairo_set_matrix(cr_, &cm);
        cairo_rectangle(cr_, 0, 0, std::max(0.0, r.width), std::max(0.0, r.height));
        cairo_clip(cr_);
        // The window stays at the object's origin and the content slides under it: with x = 100
        // and width = 50, content from 100 to 150 shows at 0 to 50. The clip is set first, with
        // the unshifted matrix.
        frame.matrix = Matrix{1, 0, 0, 1, -r.x, -r.y}.then(frame.matrix);
    }
    if (group) {
        ShapePainter::Extent extent;
        DrawRules::addExtent(object, frame.matrix, extent);
        if (!extent.any) {
            // The mask's group is already pushed, and cairo needs each push popped before the
            // outer restore. Its content is simply not painted.
            if (maskPath) {
                cairo_pop_group_to_source(cr_);
                cairo_path_destroy(maskPath);
            }
            cairo_restore(cr_);
            return;
        }
        // The group only covers what the object can touch.
        cairo_identity_matrix(cr_);
        // Rounded outwards plus a pixel for soft edges: an extent from 10.3 to 20.2 gives l = 9
        // and a right edge of 22, so a width of 13.
        const double l = std::floor(extent.left) - 1, t = std::floor(extent.top) - 1;
        cairo_rectangle(cr_, l, t, std::ceil(extent.right) + 1 - l, std::ceil(extent.bottom) + 1 - t);
        cairo_clip(cr_);
        cairo_push_group(cr_);
    }

    drawContent(object, frame);

    // Groups are popped innermost first: the faded result lands in the mask's group, which is then
    // filled through the outline.
    if (group) {
        cairo_pop_group_to_source(cr_);
        cairo_paint_with_alpha(cr_, alpha);
    }
    if (maskPath) {
        cairo_pop_group_to_source(cr_);
        // The outline was copied in surface pixels, so it must be appended under the identity
        // matrix.
        cairo_identity_matrix(cr_);
        cairo_new_path(cr_);
        cairo_append_path(cr_, maskPath);
        cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
        cairo_fill(cr_);
        cairo_path_destroy(maskPath);
    }
    if (saved) cairo_restore(cr_);
}

void Renderer::drawContent(const DisplayObject& object, const Frame& frame) {
    auto drawChild = [this, &frame](const DisplayObject& child) { drawObject(child, frame); };
    // Containers skip the casts and go straight to their own shapes, then their children, which
    // therefore lie on top.
    if (!object.asContainer()) {
        if (const auto* field = dynamic_cast<const TextField*>(&object)) {
            painter_->drawTextField(*field, frame.matrix, frame.color);
            return;
        }
        if (const auto* bitmap = dynamic_cast<const Bitmap*>(&object)) {
            if (bitmap->bitmapData)
                painter_->drawBitmap(*bitmap->bitmapData, bitmap->smoothing, frame.matrix, frame.color);
            return;
        }
        // Only a button's render children are drawn; the cache is not asked about the button
        // itself.
        if (dynamic_cast<const SimpleButton*>(&object)) {
            object.forEachRenderChild(drawChild);
            return;
        }
    }
    // A container the cover lies in: its own shapes are drawn before the
    // cover, under it.
    if (covered_) shapes_->notice(object, frame.matrix, frame.color);
    else shapes_->draw(object, frame.matrix, frame.color, cr_, *painter_);
    object.forEachRenderChild(drawChild);
}

// The caller owns the returned path and must have saved cr_, as the clip set here remains in
// force.
cairo_path_t* Renderer::maskOutline(const DisplayObject& mask) {
    cairo_new_path(cr_);
    // The mask is placed by its own ancestors, not by the object it masks, so the walk's matrix is
    // not used.
    addMaskArea(mask, mask.concatenatedMatrix());
    cairo_identity_matrix(cr_);
    double l, t, r, b;
    cairo_path_extents(cr_, &l, &t, &r, &b);
    // An empty path has all extents 0 and ends here, so an object whose mask has no area is not
    // drawn at all.
    if (!(r > l) || !(b > t)) {
        cairo_new_path(cr_);
        return nullptr;
    }
    // Copied before the box is built, because the clip rectangle needs the context's current path
    // for itself.
    cairo_path_t* path = cairo_copy_path(cr_);
    cairo_new_path(cr_);
    l = std::floor(l) - 1;
    t = std::floor(t) - 1;
    cairo_rectangle(cr_, l, t, std::ceil(r) + 1 - l, std::ceil(b) + 1 - t);
    cairo_clip(cr_);
    return path;
}

void Renderer::addMaskArea(const DisplayObject& object, const Matrix& m) {
    if (!DrawRules::drawable(m)) return;
    if (DrawRules::showsOwnShapes(object)) object.forEachOwnShape([this, &m](const ArtShape& s) { painter_->addArea(s, m); });
    object.forEachRenderChild([this, &m](const DisplayObject& child) {
        // Visibility is checked for descendants only, so a mask that is itself invisible still
        // masks. Alpha and colour play no part; only the area counts.
        if (child.visible()) addMaskArea(child, child.matrix().then(m));
    });
}

uint32_t Renderer::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    uint32_t p;
    // Rows are stride bytes apart and pixels 4 bytes: with a stride of 400, pixel (3, 2) starts at
    // byte 812. The stored value is premultiplied, hence the conversion.
    std::memcpy(&p, data + size_t(y) * size_t(stride) + size_t(x) * 4, 4);
    return straightPixel(p);
}

bool Renderer::writePng(const std::string& path) const {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        Log::warning("renderer: cannot write " + path + ": " + std::strerror(errno));
        return false;
    }
    cairo_surface_flush(surface_);
    const cairo_status_t status = cairo_surface_write_to_png_stream(
        surface_,
        [](void* closure, const unsigned char* data, unsigned int length) {
            // A short write is passed on as an error, which makes cairo stop.
            return std::fwrite(data, 1, length, static_cast<std::FILE*>(closure)) == length ? CAIRO_STATUS_SUCCESS
                                                                                            : CAIRO_STATUS_WRITE_ERROR;
        },
        file);
    // Closed whatever the status. Buffered bytes may only reach the disk now, so a full disk can
    // first show up here.
    const bool closed = std::fclose(file) == 0;
    if (status != CAIRO_STATUS_SUCCESS || !closed) {
        Log::warning("renderer: cannot write " + path + ": " +
                     (status != CAIRO_STATUS_SUCCESS ? cairo_status_to_string(status) : std::strerror(errno)));
        // Leaves no half-written picture behind.
        std::remove(path.c_str());
        return false;
    }
    return true;
}

}  // namespace platform
