/*
 * Finds texts on a stage that are cut, run off its edge or lie under something else. Collector
 * walks the display tree and flattens it into a list of pieces in drawing order, each with its
 * final matrix, colour transform and clip. For each text piece, auditScreen() draws the letters
 * into a small Coverage picture, then draws every later piece that overlaps them into another and
 * compares the two pixel by pixel. screenFaults() runs the same audit and drops the findings that
 * the table of deliberate ones explains.
 */
#include "support/ScreenAudit.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <sstream>

#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/render/DrawRules.h"
#include "platform/render/Renderer.h"
#include "platform/render/ShapePainter.h"
#include "platform/render/TextLayout.h"
#include "platform/render/TextLayoutCache.h"
#include "platform/render/TextLayoutKey.h"

namespace testing_support {

using namespace platform;

namespace {

struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;
    // The negated comparisons make a box with a NaN edge count as empty too.
    bool empty() const { return !(right > left) || !(bottom > top); }
    // Boxes that do not overlap give a reversed one: 0..10 met with 20..30 is 20..10, which
    // empty() reports as empty.
    Box meet(const Box& o) const {
        return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
    }
};

Box boxOf(const ShapePainter::Extent& e) {
    return e.any ? Box{e.left, e.top, e.right, e.bottom} : Box{};
}

// Takes the upright box around the four transformed corners, so a rotated rectangle gets a larger
// box than itself: 10 x 10 turned by 45 degrees becomes about 14.1 x 14.1. Corners that are not
// finite are left out, and with none left the box is empty.
Box transformedBox(double l, double t, double r, double b, const Matrix& m) {
    ShapePainter::Extent e;
    for (const Point& p : {Point{l, t}, Point{r, t}, Point{r, b}, Point{l, b}}) {
        const Point q = m.transformPoint(p);
        if (std::isfinite(q.x) && std::isfinite(q.y)) e.add(q.x, q.y);
    }
    return boxOf(e);
}

// One piece the renderer draws, in drawing order.
struct Piece {
    const DisplayObject* owner = nullptr;
    std::string path;
    std::optional<ArtShape> shape;   // an art shape of the owner, or
    const TextField* field = nullptr;  // the owner as a text field, or
    const Bitmap* bitmap = nullptr;    // the owner as a bitmap
    Matrix m;
    ColorTransform ct;
    Box clip;    // what masks and scroll windows around it leave of the stage
    Box extent;  // what it can touch, within the clip

    // placementOf() relies on this check: a piece that passes has either a text shape or a field
    // to read from.
    bool isText() const {
        if (shape) return shape->kind == ArtShape::Kind::Text && !shape->text.empty();
        return field && !field->text().empty();
    }
};

class Collector {
public:
    explicit Collector(const Stage& stage) : stageBox_{0, 0, double(stage.stageWidth()), double(stage.stageHeight())} {}

    std::vector<Piece> pieces;

    // Goes down the tree depth first, handing each object's matrix, colour transform, clip and
    // path to its children. Returning early drops the whole subtree, so a hidden or fully
    // transparent parent hides everything in it.
    void walk(const DisplayObject& object, const Matrix& parentM, const ColorTransform& parentCt, const Box& parentClip,
              const std::string& parentPath) {
        if (!object.visible() || object.isMask()) return;
        const double alpha = object.alpha();
        if (!(alpha > 0)) return;
        Matrix m = object.matrix().then(parentM);
        if (!DrawRules::drawable(m)) return;
        ColorTransform ct = parentCt;
        ColorTransform local = object.colorTransform();
        // The object's own alpha is folded into its colour transform before the two are joined, so
        // that descendants inherit it: an alpha of 0.5 with a multiplier of 0.5 gives 0.25.
        local.alphaMultiplier *= alpha;
        ct.concat(local);
        if (DrawRules::transparent(ct)) return;
        const std::string path = parentPath.empty() ? object.name() : parentPath + "." + object.name();

        Box clip = parentClip;
        if (const DisplayObject* mask = object.mask()) {
            ShapePainter::Extent e;
            // The mask is measured through its own concatenated matrix, because it may sit
            // elsewhere in the tree than the object it masks. Only the box around it is used, not
            // its outline, and a mask with no extent empties the clip.
            DrawRules::addExtent(*mask, mask->concatenatedMatrix(), e);
            clip = clip.meet(boxOf(e));
        }
        if (object.scrollRect) {
            const Rectangle& r = *object.scrollRect;
            // The window lies at the object's origin, so it is measured with m before the content
            // is shifted. With r.x at 100, content at x = 100 then lands on the window's left
            // edge.
            clip = clip.meet(transformedBox(0, 0, std::max(0.0, r.width), std::max(0.0, r.height), m));
            m = Matrix{1, 0, 0, 1, -r.x, -r.y}.then(m);
        }
        if (clip.empty()) return;

        auto children = [&](const DisplayObject& o) {
            o.forEachRenderChild([&](const DisplayObject& child) { walk(child, m, ct, clip, path); });
        };
        // A text field or bitmap becomes a single piece and ends the walk here; a button adds
        // nothing of its own, only what its render children draw.
        if (!object.asContainer()) {
            if (const auto* field = dynamic_cast<const TextField*>(&object)) {
                add(object, path, m, ct, clip, [&](Piece& p) { p.field = field; },
                    transformedBox(0, 0, field->boxWidth(), field->boxHeight(), m));
                return;
            }
            if (const auto* bitmap = dynamic_cast<const Bitmap*>(&object)) {
                if (bitmap->bitmapData)
                    add(object, path, m, ct, clip, [&](Piece& p) { p.bitmap = bitmap; },
                        transformedBox(0, 0, bitmap->bitmapData->width(), bitmap->bitmapData->height(), m));
                return;
            }
            if (dynamic_cast<const SimpleButton*>(&object)) {
                children(object);
                return;
            }
        }
        // Own shapes go in before the children, which are drawn over them; the audit takes a later
        // index to mean nearer the viewer.
        object.forEachOwnShape([&](const ArtShape& s) {
            ShapePainter::Extent e;
            ShapePainter::addExtent(s, m, e);
            add(object, path, m, ct, clip, [&](Piece& p) { p.shape = s; }, boxOf(e));
        });
        children(object);
    }

    const Box& stageBox() const { return stageBox_; }

private:
    template <class Fill>
    void add(const DisplayObject& owner, const std::string& path, const Matrix& m, const ColorTransform& ct,
             const Box& clip, Fill fill, const Box& extent) {
        Piece p;
        p.owner = &owner;
        p.path = path;
        p.m = m;
        p.ct = ct;
        p.clip = clip;
        p.extent = extent.meet(clip);
        fill(p);
        // A piece that is clipped away entirely can neither be seen nor cover anything, so it is
        // not kept.
        if (!p.extent.empty()) pieces.push_back(std::move(p));
    }

    Box stageBox_;
};

// An 8-bit coverage picture of one region of the stage.
class Coverage {
public:
    // The surface holds only alpha, and its pixel (0, 0) stands for the stage pixel (left, top);
    // draw() shifts the clip and the matrix to match.
    Coverage(int left, int top, int width, int height)
        : left_(left), top_(top), surface_(cairo_image_surface_create(CAIRO_FORMAT_A8, width, height)) {
        cr_ = cairo_create(surface_);
        ShapePainter::prepare(cr_);
    }
    ~Coverage() {
        cairo_destroy(cr_);
        cairo_surface_destroy(surface_);
    }
    Coverage(const Coverage&) = delete;
    Coverage& operator=(const Coverage&) = delete;

    // Draws the piece alone, within its clip; `textOnly` leaves out a text's box fill.
    void draw(const Piece& piece, TextLayoutCache& text, const ColorTransform& ct, bool textOnly) {
        cairo_save(cr_);
        cairo_rectangle(cr_, piece.clip.left - left_, piece.clip.top - top_, piece.clip.right - piece.clip.left,
                        piece.clip.bottom - piece.clip.top);
        cairo_clip(cr_);
        ShapePainter painter(cr_, text);
        const Matrix m = piece.m.then(Matrix{1, 0, 0, 1, -double(left_), -double(top_)});
        if (piece.shape) {
            ArtShape s = *piece.shape;
            if (textOnly) s.hasFill = s.hasStroke = false;
            painter.draw(s, m, ct);
        } else if (piece.field) {
            painter.drawTextField(*piece.field, m, ct);
        } else if (piece.bitmap) {
            painter.drawBitmap(*piece.bitmap->bitmapData, piece.bitmap->smoothing, m, ct);
        }
        cairo_restore(cr_);
        // Cairo needs a flush before its pixel memory is read directly, as at() does.
        cairo_surface_flush(surface_);
    }

    int width() const { return cairo_image_surface_get_width(surface_); }
    int height() const { return cairo_image_surface_get_height(surface_); }
    double at(int x, int y) const {
        const unsigned char* data = cairo_image_surface_get_data(surface_);
        // Rows are found by the stride, not the width, since cairo may pad them: a row of 10
        // pixels can take 12 bytes.
        return data[size_t(y) * size_t(cairo_image_surface_get_stride(surface_)) + size_t(x)] / 255.0;
    }

private:
    int left_, top_;
    cairo_surface_t* surface_;
    cairo_t* cr_ = nullptr;
};

// How a text piece is laid out in its box.
struct TextPlacement {
    std::string text;
    bool fits = true;
    double layoutWidth = 0, layoutHeight = 0, boxWidth = 0, boxHeight = 0;
    Box laidOut;  // on the stage, not cut by its box
};

// Lays the text out again from the same values the piece carries, through the given cache. Call it
// only for a piece whose isText() holds, since anything without a shape is read as a field.
TextPlacement placementOf(const Piece& piece, TextLayoutCache& cache) {
    TextLayoutKey key;
    double x = 0, y = 0, w = 0, h = 0;
    std::string align;
    if (piece.shape) {
        const ArtShape& s = *piece.shape;
        key.text = s.text;
        key.size = s.textSize;
        key.bold = s.bold;
        x = s.x, y = s.y, w = s.width, h = s.height;
        align = s.align;
    } else {
        const TextField& f = *piece.field;
        key.text = f.text();
        key.size = f.size();
        key.bold = f.bold();
        w = f.boxWidth(), h = f.boxHeight();
        // A wrapping field breaks its lines at the width inside both gutters; 0 stands for no
        // wrapping.
        key.wrapWidth = f.wordWrap() ? std::max(0.0, w - 2 * ShapePainter::kGutter) : 0;
        align = f.align();
    }
    const TextLayout& layout = cache.get(key);
    const double g = ShapePainter::kGutter;
    TextPlacement out;
    out.text = key.text;
    out.layoutWidth = layout.width();
    out.layoutHeight = layout.height();
    out.boxWidth = w;
    out.boxHeight = h;
    // The painter's own rule: a text larger than its box is cut by it.
    out.fits = layout.width() <= w - 2 * g + 0.5 && layout.height() <= h - 2 * g + 0.5;
    // A text wider than this area gets a negative shift when it is centred: with an area of 100
    // and a layout of 120, left moves back by 10 and the text sticks out equally on both sides.
    const double area = w - 2 * g;
    double left = x + g;
    switch (TextLayout::alignFrom(align)) {
        case TextLayout::Align::Center: left += (area - layout.width()) / 2; break;
        case TextLayout::Align::Right: left += area - layout.width(); break;
        case TextLayout::Align::Left: break;
    }
    out.laidOut = transformedBox(left, y + g, left + layout.width(), y + g + layout.height(), piece.m);
    return out;
}

// A shade over the whole stage: what dims the screen behind a popup or a guide.
bool isDim(const Piece& piece, const Box& stage) {
    if (!piece.shape || piece.shape->kind == ArtShape::Kind::Text) return false;
    const ArtShape& s = *piece.shape;
    if (!s.hasFill || s.gradient.type != Gradient::Type::None) return false;
    // Both alphas count: a fill of 0.8 in a piece at 0.5 gives 0.4, a dim, while a fill of 0.95 at
    // full strength is an ordinary cover.
    if (!(s.fillAlpha * piece.ct.alphaMultiplier < 0.9)) return false;
    const Box& e = piece.extent;
    // The extent is already cut to the clip, so a masked shade that leaves part of the stage free
    // fails here; one pixel of slack is allowed on each side.
    return e.left <= stage.left + 1 && e.top <= stage.top + 1 && e.right >= stage.right - 1 &&
           e.bottom >= stage.bottom - 1;
}

std::string quoted(const std::string& text) {
    std::string out = "\"";
    // Line breaks become spaces so that a finding stays on one line.
    for (char c : text) out += c == '\n' || c == '\r' ? ' ' : c;
    return out + "\"";
}

// A finding a screen shows on purpose.
struct Deliberate {
    ScreenFinding::Kind kind;
    const char* where;  // the text's path starts with this
    const char* by;     // and (covered) the cover's path starts with this
    std::vector<std::string> notUnder;  // but not with one of these
    const char* why;
};

const std::vector<Deliberate>& deliberate() {
    const std::vector<std::string> popups = {"root1.genericPopup1", "root1.bonusPopup_mc"};
    static const std::vector<Deliberate> table = {
        {ScreenFinding::Kind::OutsideTheStage, "root1.screen_iAP.holder_menu.", "", {},
         "the store's cards are a strip dragged sideways; the next card peeks in at the screen's edge"},
        {ScreenFinding::Kind::OutsideTheStage, "root1.screens_weapons.holder_menu.", "", {},
         "the arsenal's rifles are a strip dragged sideways; the next rifle peeks in at the screen's edge"},
        {ScreenFinding::Kind::Covered, "root1.scene_holder.", "root1.reticle_holder", {},
         "a sign in a mission's scene is seen through the scope: the crosshair and the round view's rim lie over it"},
        {ScreenFinding::Kind::Covered, "root1.", "root1.buck", popups,
         "bucks won fly over the screen to the player bar, under the popups"},
        {ScreenFinding::Kind::Covered, "root1.", "root1.gold", popups,
         "gold won flies over the screen to the player bar, under the popups"},
    };
    return table;
}

bool explained(const ScreenFinding& f) {
    for (const Deliberate& d : deliberate()) {
        // An empty prefix matches any path, which is how entries that are not about a cover leave
        // `by` open.
        if (f.kind != d.kind || !f.where.starts_with(d.where) || !f.by.starts_with(d.by)) continue;
        // Gold over root1.title is explained, but gold over root1.bonusPopup_mc.title is not,
        // because that path starts with one of the excluded popups.
        if (std::none_of(d.notUnder.begin(), d.notUnder.end(), [&f](const std::string& p) { return f.where.starts_with(p); }))
            return true;
    }
    return false;
}

}  // namespace

std::string ScreenFinding::describe() const {
    std::ostringstream out;
    switch (kind) {
        case Kind::OutsideItsBox: out << quoted(text) << " at " << where << " runs outside its box"; break;
        case Kind::OutsideTheStage: out << quoted(text) << " at " << where << " runs outside the stage"; break;
        case Kind::Covered: out << quoted(text) << " at " << where << " is covered by " << by; break;
    }
    if (!detail.empty()) out << " (" << detail << ")";
    return out.str();
}

// Works on the pieces in drawing order: for each text it finds the inked pixels, measures what
// later pieces do to them, and only then reports, so that a text nobody can see yields nothing.
std::vector<ScreenFinding> auditScreen(const Stage& stage, const Renderer& renderer) {
    Collector collector(stage);
    const Box& stageBox = collector.stageBox();
    // The walk starts at the stage's children with an empty path, so paths begin with the child's
    // name, as the prefixes in the table expect.
    stage.forEachRenderChild([&](const DisplayObject& child) {
        collector.walk(child, Matrix{}, ColorTransform{}, stageBox, std::string());
    });
    const std::vector<Piece>& pieces = collector.pieces;
    TextLayoutCache& cache = renderer.textCache();

    std::vector<ScreenFinding> findings;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Piece& text = pieces[i];
        // A text this faint is not audited itself, but it can still count as a cover for the texts
        // beneath it.
        if (!text.isText() || text.ct.alphaMultiplier < 0.05) continue;
        const TextPlacement placement = placementOf(text, cache);
        Box shown = text.extent.meet(placement.laidOut);
        if (shown.empty()) continue;
        // One spare pixel is kept on each side for soft edges: 10.4 to 20.2 becomes a left of 9
        // and a width of 13.
        const int left = int(std::floor(shown.left)) - 1, top = int(std::floor(shown.top)) - 1;
        const int width = int(std::ceil(shown.right)) + 1 - left, height = int(std::ceil(shown.bottom)) + 1 - top;

        // The letters, drawn opaque: where the text puts ink.
        Coverage letters(left, top, width, height);
        ColorTransform opaque = text.ct;
        // With its fade left in, a text at 0.3 would never pass the ink threshold of 0.35 below.
        opaque.alphaMultiplier = 1;
        opaque.alphaOffset = 0;
        letters.draw(text, cache, opaque, true);
        std::vector<std::pair<int, int>> ink;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (letters.at(x, y) > 0.35) ink.emplace_back(x, y);
        if (ink.empty()) continue;

        // What lies over the letters, and how much of them still shows. Above
        // a dim, the text belongs to the screen behind a popup or a guide: only
        // what lets it show through (a panel not yet opaque) counts there.
        std::vector<double> hidden(ink.size(), 0);
        std::vector<std::pair<const Piece*, size_t>> over;
        bool behindDim = false;
        for (size_t j = i + 1; j < pieces.size(); ++j) {
            const Piece& above = pieces[j];
            if (above.extent.meet(shown).empty()) continue;
            Coverage cover(left, top, width, height);
            cover.draw(above, cache, above.ct, false);
            size_t touched = 0;
            double strongest = 0;
            for (size_t k = 0; k < ink.size(); ++k) {
                const double a = cover.at(ink[k].first, ink[k].second);
                // Covers add up by what each lets through: two at 0.5 leave a quarter showing, so
                // hidden becomes 0.75. This comes before the skips below, so dims and repeated
                // words also count towards hiding the text.
                hidden[k] = 1 - (1 - hidden[k]) * (1 - a);
                if (a >= 0.15) ++touched;
                strongest = std::max(strongest, a);
            }
            if (isDim(above, stageBox)) {
                // Only a dim that touches the letters counts, and it affects just the pieces drawn
                // after it.
                behindDim = behindDim || touched > 0;
                continue;
            }
            // The same words drawn again over it: a shadow or an outline.
            if (above.isText() && placementOf(above, cache).text == placement.text) continue;
            // Fewer than three touched pixels are ignored as an edge grazing the letters. Behind a
            // dim, a piece that reaches 0.9 anywhere on the ink is left out as well.
            if (touched >= 3 && (!behindDim || strongest < 0.9))
                over.emplace_back(&above, touched);
        }
        const size_t showing = size_t(std::count_if(hidden.begin(), hidden.end(), [](double h) { return h < 0.97; }));
        // At least 2% of the ink, and never fewer than three pixels, must still show: 20 of 1000,
        // or 3 of 100.
        if (showing < std::max<size_t>(3, ink.size() / 50)) continue;  // hidden whole: not on the screen

        ScreenFinding base;
        base.text = placement.text;
        base.where = text.path;
        // A text that overflows its box is not also checked against the stage, so it gets at most
        // one of these two findings; covers are reported besides.
        if (!placement.fits) {
            ScreenFinding f = base;
            f.kind = ScreenFinding::Kind::OutsideItsBox;
            std::ostringstream d;
            d << "laid out " << std::lround(placement.layoutWidth) << " x " << std::lround(placement.layoutHeight)
              << " in a box " << std::lround(placement.boxWidth) << " x " << std::lround(placement.boxHeight);
            f.detail = d.str();
            findings.push_back(std::move(f));
        } else {
            // Only where nothing but the stage cuts it: a mask or scroll window cuts on purpose.
            const Box& l = placement.laidOut;
            const bool onlyStageClips = text.clip.left <= stageBox.left && text.clip.top <= stageBox.top &&
                                        text.clip.right >= stageBox.right && text.clip.bottom >= stageBox.bottom;
            if (onlyStageClips && (l.left < stageBox.left - 0.5 || l.top < stageBox.top - 0.5 ||
                                   l.right > stageBox.right + 0.5 || l.bottom > stageBox.bottom + 0.5)) {
                ScreenFinding f = base;
                f.kind = ScreenFinding::Kind::OutsideTheStage;
                findings.push_back(std::move(f));
            }
        }
        for (const auto& [piece, touched] : over) {
            ScreenFinding f = base;
            f.kind = ScreenFinding::Kind::Covered;
            f.by = piece->path;
            std::ostringstream d;
            // Whole-number division rounds down: 7 of 200 pixels is reported as 3%.
            d << touched * 100 / ink.size() << "% of its letters";
            f.detail = d.str();
            findings.push_back(std::move(f));
        }
    }
    return findings;
}

std::vector<ScreenFinding> screenFaults(const Stage& stage, const Renderer& renderer) {
    std::vector<ScreenFinding> faults = auditScreen(stage, renderer);
    std::erase_if(faults, explained);
    return faults;
}

}  // namespace testing_support
