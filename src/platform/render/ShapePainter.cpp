/*
 * Turns shapes, text fields and bitmaps into cairo calls on one context. The drawing methods first
 * reject input they cannot draw, then set the matrix, take their colours through the colour
 * transform and paint in the object's own coordinates. Outlines are built by one set of path
 * helpers, which both drawing and the collecting of areas (addArea) use. The matrix and the source
 * colour stay set on the context afterwards, so a caller cannot count on the earlier ones.
 * Tolerance, caps and joins are set by prepare alone, which the constructor does not call.
 */
#include "platform/render/ShapePainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <cairo.h>

#include "platform/display/BitmapData.h"
#include "platform/display/PremultipliedPixel.h"
#include "platform/display/TextField.h"
#include "platform/render/TextLayoutCache.h"

namespace platform {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kHalfPi = std::numbers::pi / 2;

double clamp255(double v) {
    return std::clamp(v, 0.0, 255.0);
}

// The sign tells whether the matrix mirrors (negative) and so turns outlines the other way round;
// zero means it flattens shapes to a line or a point and has no inverse.
double determinant(const Matrix& m) {
    return m.a * m.d - m.b * m.c;
}

// Looks at the box alone; the radius and the stroke width are not checked here.
bool finiteBox(const ArtShape& s) {
    return std::isfinite(s.x) && std::isfinite(s.y) && std::isfinite(s.width) && std::isfinite(s.height);
}

bool finitePoints(const std::vector<double>& pts) {
    return std::all_of(pts.begin(), pts.end(), [](double v) { return std::isfinite(v); });
}

// Twice the signed area; positive when the points turn like a box's
// top-left, top-right, bottom-right corners.
double signedArea(const std::vector<double>& pts) {
    const size_t n = pts.size() / 2;
    double sum = 0;
    for (size_t i = 0; i < n; ++i) {
        // The last point pairs with the first, which closes the outline. For (0,0), (2,0), (2,1)
        // the terms are 0, 2 and 0: the sum 2 is twice the area of 1, and positive.
        const size_t j = (i + 1) % n;
        sum += pts[2 * i] * pts[2 * j + 1] - pts[2 * j] * pts[2 * i + 1];
    }
    return sum;
}

// Largest length a unit vector can take under the matrix (for stroke margins).
double maxScale(const Matrix& m) {
    return std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
}

// Reads the first pixel, so the vector must not be empty; drawBitmap returns on an empty bitmap
// before it gets here.
bool isUniform(const std::vector<uint32_t>& pixels) {
    return std::all_of(pixels.begin(), pixels.end(), [first = pixels.front()](uint32_t p) { return p == first; });
}

}  // namespace

// The first point sets all four sides. Starting from a zero box instead would pull the origin into
// the extent. While `any` is false the sides mean nothing.
void ShapePainter::Extent::add(double x, double y) {
    if (!any) {
        left = right = x;
        top = bottom = y;
        any = true;
        return;
    }
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
}

ShapePainter::ShapePainter(cairo_t* cr, TextLayoutCache& text) : cr_(cr), text_(text) {}

void ShapePainter::prepare(cairo_t* cr) {
    // Curves within a quarter pixel: cheaper than cairo's default tenth, and
    // the difference does not show.
    cairo_set_tolerance(cr, 0.25);
    // Round caps and joins keep the ink within half the stroke width of the outline, even at sharp
    // polygon corners where a mitre would reach further.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
}

// Channels and offsets count in 0..255, alpha in 0..1, which is why only the alpha offset is
// scaled down before it is added. A red of 200 with multiplier 0.5 and offset 50 gives 150,
// returned as 150/255; an alpha offset of -255 takes an opaque colour to 0. The result is not
// premultiplied, as cairo_set_source_rgba expects.
ShapePainter::Rgba ShapePainter::transformed(uint32_t rgb, double alpha, const ColorTransform& ct) {
    const double r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    return {clamp255(r * ct.redMultiplier + ct.redOffset) / 255,
            clamp255(g * ct.greenMultiplier + ct.greenOffset) / 255,
            clamp255(b * ct.blueMultiplier + ct.blueOffset) / 255,
            std::clamp(alpha * ct.alphaMultiplier + ct.alphaOffset / 255, 0.0, 1.0)};
}

// For text colour runs, which carry no alpha: the transform's alpha is dropped here and reaches
// the text through its base colour. Rounding rather than truncating keeps a channel from losing a
// level on the way through 0..1 and back.
uint32_t ShapePainter::transformedRgb(uint32_t rgb, const ColorTransform& ct) {
    const Rgba c = transformed(rgb, 1, ct);
    return (uint32_t(std::lround(c.r * 255)) << 16) | (uint32_t(std::lround(c.g * 255)) << 8) |
           uint32_t(std::lround(c.b * 255));
}

// Replaces the context's matrix instead of multiplying into it, so `m` must lead all the way to
// device space. Cairo keeps path points already transformed: a later change of matrix does not
// move them, but it does change the pen of a stroke. addEllipse and the hairline in stroke rely on
// both.
void ShapePainter::setMatrix(const Matrix& m) {
    const cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_set_matrix(cr_, &cm);
}

void ShapePainter::setSource(const Rgba& c) {
    cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a);
}

// ---------------------------------------------------------------------------
// Outlines

void ShapePainter::addRect(double l, double t, double r, double b, bool reversed) {
    cairo_move_to(cr_, l, t);
    // Both directions start at the top-left corner; only the turning differs, which matters when
    // several outlines share one path under the winding rule.
    if (!reversed) {
        cairo_line_to(cr_, r, t);
        cairo_line_to(cr_, r, b);
        cairo_line_to(cr_, l, b);
    } else {
        cairo_line_to(cr_, l, b);
        cairo_line_to(cr_, r, b);
        cairo_line_to(cr_, r, t);
    }
    cairo_close_path(cr_);
}

void ShapePainter::addRoundRect(double l, double t, double r, double b, double radius, bool reversed) {
    // The radius is held to half the shorter side so that opposite corners cannot overlap: a 100
    // by 20 box with radius 15 gets 10, and its short ends become half circles. The negated test
    // below also sends a NaN radius to the plain rectangle.
    radius = std::min({radius, (r - l) / 2, (b - t) / 2});
    if (!(radius > 0)) {
        addRect(l, t, r, b, reversed);
        return;
    }
    // Without a new sub-path, cairo_arc would draw a line from the current point to the first
    // corner. Between the corners that same behaviour is wanted: it draws the straight sides.
    cairo_new_sub_path(cr_);
    if (!reversed) {
        cairo_arc(cr_, r - radius, t + radius, radius, -kHalfPi, 0);
        cairo_arc(cr_, r - radius, b - radius, radius, 0, kHalfPi);
        cairo_arc(cr_, l + radius, b - radius, radius, kHalfPi, 2 * kHalfPi);
        cairo_arc(cr_, l + radius, t + radius, radius, 2 * kHalfPi, 3 * kHalfPi);
    } else {
        // The same corners in the opposite order with falling angles, so the outline turns the
        // other way.
        cairo_arc_negative(cr_, l + radius, t + radius, radius, 3 * kHalfPi, 2 * kHalfPi);
        cairo_arc_negative(cr_, l + radius, b - radius, radius, 2 * kHalfPi, kHalfPi);
        cairo_arc_negative(cr_, r - radius, b - radius, radius, kHalfPi, 0);
        cairo_arc_negative(cr_, r - radius, t + radius, radius, 0, -kHalfPi);
    }
    cairo_close_path(cr_);
}

// Draws a unit circle under a matrix that stretches it over the box: x 10..30, y 0..10 gives radii
// 10 and 5 around (20, 5). An ellipse without width or height adds nothing to the path.
void ShapePainter::addEllipse(double l, double t, double r, double b, const Matrix& m, bool reversed) {
    const double rx = (r - l) / 2, ry = (b - t) / 2;
    if (!(rx > 0) || !(ry > 0)) return;
    setMatrix(Matrix{rx, 0, 0, ry, l + rx, t + ry}.then(m));
    cairo_new_sub_path(cr_);
    if (!reversed) cairo_arc(cr_, 0, 0, 1, 0, kTwoPi);
    else cairo_arc_negative(cr_, 0, 0, 1, kTwoPi, 0);
    cairo_close_path(cr_);
    // Back to the shape's own matrix, or a following stroke would have its pen stretched by the
    // radii and a gradient would be placed in circle coordinates.
    setMatrix(m);
}

void ShapePainter::addPoints(const std::vector<double>& pts, bool close, bool reversed) {
    // The points are a flat list of x, y pairs; an odd number left at the end is ignored.
    // Reversed, four points are taken as 3, 2, 1, 0.
    const size_t n = pts.size() / 2;
    if (n == 0) return;
    for (size_t k = 0; k < n; ++k) {
        const size_t i = reversed ? n - 1 - k : k;
        if (k == 0) cairo_move_to(cr_, pts[2 * i], pts[2 * i + 1]);
        else cairo_line_to(cr_, pts[2 * i], pts[2 * i + 1]);
    }
    if (close) cairo_close_path(cr_);
}

// Expects `m` to be set on the context already; it is passed on only so that addEllipse can put it
// back.
void ShapePainter::addPath(const ArtShape& s, const Matrix& m, bool reversed) {
    switch (s.kind) {
        case ArtShape::Kind::Polygon:
        case ArtShape::Kind::Line:
            addPoints(s.points, s.kind == ArtShape::Kind::Polygon, reversed);
            return;
        default:
            break;
    }
    // A negative width or height is turned into an ordered box (x 10, width -4 becomes 6..10).
    // This keeps the radii positive and the turning direction independent of the signs.
    const double l = std::min(s.x, s.x + s.width), r = std::max(s.x, s.x + s.width);
    const double t = std::min(s.y, s.y + s.height), b = std::max(s.y, s.y + s.height);
    if (s.kind == ArtShape::Kind::Ellipse) addEllipse(l, t, r, b, m, reversed);
    else if (s.kind == ArtShape::Kind::RoundRect) addRoundRect(l, t, r, b, s.radius, reversed);
    else addRect(l, t, r, b, reversed);
}

// Adds the shape's closed outline to the current path without filling it or starting a new path,
// so the areas of several shapes can gather in one. They all turn the same way on the surface:
// under the winding rule overlapping areas then join instead of cancelling out.
void ShapePainter::addArea(const ArtShape& s, const Matrix& m) {
    const double det = determinant(m);
    // Cairo refuses a matrix without an inverse and the context stays in an error state, after
    // which it draws nothing more. The check therefore comes before setMatrix.
    if (!std::isfinite(det) || det == 0) return;
    // A mirroring matrix flips the direction on the surface, and so does a polygon whose points
    // run backwards; when both apply they cancel and the points are taken as they stand.
    bool reversed = det < 0;
    switch (s.kind) {
        case ArtShape::Kind::Line:
            return;
        case ArtShape::Kind::Polygon:
            // Six numbers are three points, the fewest that enclose an area.
            if (s.points.size() < 6 || !finitePoints(s.points)) return;
            if (signedArea(s.points) < 0) reversed = !reversed;
            break;
        default:
            if (!finiteBox(s)) return;
            break;
    }
    setMatrix(m);
    addPath(s, m, reversed);
}

void ShapePainter::addExtent(const ArtShape& s, const Matrix& m, Extent& extent) {
    const ArtShape::Box box = s.bounds();
    // The margin is added in the shape's own units, so a pixel is divided by the scale: at scale 2
    // it is 0.5. The lower limit avoids dividing by zero when the matrix collapses the shape.
    double margin = 1 / std::max(maxScale(m), 1e-9);  // antialiasing: one surface pixel
    if (s.hasStroke && s.kind != ArtShape::Kind::Line && s.kind != ArtShape::Kind::Polygon)
        margin += std::max(s.strokeWidth, 0.0) / 2;
    // A stroke without a width is drawn one surface pixel wide (see stroke), so it gets a pixel of
    // room instead of a share of its width.
    if (s.hasStroke && s.strokeWidth <= 0) margin += 1 / std::max(maxScale(m), 1e-9);
    const double corners[4][2] = {{box.left - margin, box.top - margin},
                                  {box.right + margin, box.top - margin},
                                  {box.right + margin, box.bottom + margin},
                                  {box.left - margin, box.bottom + margin}};
    // All four corners are needed, as under a rotation or skew any of them can be the outermost.
    // Those that end up non-finite are left out.
    for (const auto& c : corners) {
        const Point p = m.transformPoint({c[0], c[1]});
        if (std::isfinite(p.x) && std::isfinite(p.y)) extent.add(p.x, p.y);
    }
}

// ---------------------------------------------------------------------------
// Fills and strokes

bool ShapePainter::setFillSource(const ArtShape& s, const ColorTransform& ct) {
    // False means there is nothing to fill and the source is left as it was; draw then still
    // strokes the outline. A gradient without stops falls back to the plain fill colour.
    const Gradient& g = s.gradient;
    if (g.type == Gradient::Type::None || g.stops.empty()) {
        const Rgba c = transformed(s.fillColor, s.fillAlpha, ct);
        if (c.a <= 0) return false;
        setSource(c);
        return true;
    }
    const ArtShape::Box box = s.bounds();
    const double w = box.right - box.left, h = box.bottom - box.top;
    // The radial matrix below divides by both sides, and a flat box has no area to fill.
    if (!(w > 0) || !(h > 0)) return false;
    cairo_pattern_t* pattern;
    if (g.type == Gradient::Type::Linear) {
        const double angle = g.angle * std::numbers::pi / 180;
        const double dx = std::cos(angle), dy = std::sin(angle);
        // Half the box's length along the gradient's direction, so the end colours fall on the
        // outermost corners or sides. At 0 degrees this is w / 2; for a 100 by 100 box at 45
        // degrees it is about 70.7, half the diagonal.
        const double half = (std::abs(w * dx) + std::abs(h * dy)) / 2;
        const double cx = box.left + w / 2, cy = box.top + h / 2;
        pattern = cairo_pattern_create_linear(cx - dx * half, cy - dy * half, cx + dx * half, cy + dy * half);
    } else {
        // A circle in the unit box, stretched over the shape's box.
        pattern = cairo_pattern_create_radial(0.5, 0.5, 0, 0.5, 0.5, 0.5);
        cairo_matrix_t toUnit;
        // A pattern matrix leads from the shape's space to the pattern's, the reverse of a drawing
        // matrix. With left 20 and width 40, x = 40 becomes 40/40 - 20/40 = 0.5, the circle's
        // centre.
        cairo_matrix_init(&toUnit, 1 / w, 0, 0, 1 / h, -box.left / w, -box.top / h);
        cairo_pattern_set_matrix(pattern, &toUnit);
    }
    for (const GradientStop& stop : g.stops) {
        const Rgba c = transformed(stop.color, stop.alpha * s.fillAlpha, ct);
        cairo_pattern_add_color_stop_rgba(pattern, std::clamp(stop.ratio, 0.0, 1.0), c.r, c.g, c.b, c.a);
    }
    // Beyond the ends the outermost stop goes on. The radial circle only touches the middles of
    // the box's sides, so the corners outside it are filled this way.
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_set_source(cr_, pattern);
    // The context holds its own reference to the pattern now.
    cairo_pattern_destroy(pattern);
    return true;
}

// Strokes the current path and leaves it in place; draw clears it. A positive width is measured in
// the shape's units and so scales with the matrix.
void ShapePainter::stroke(const ArtShape& s, const Matrix& m, const ColorTransform& ct) {
    const Rgba c = transformed(s.strokeColor, s.strokeAlpha, ct);
    if (c.a <= 0) return;
    setSource(c);
    if (s.strokeWidth > 0) {
        cairo_set_line_width(cr_, s.strokeWidth);
        cairo_stroke_preserve(cr_);
    } else {
        // Hairline: one surface pixel at any scale.
        cairo_identity_matrix(cr_);
        // The pen follows the identity matrix while the path stays where it was put, so the line
        // is equally thin in both directions even under an uneven scale.
        cairo_set_line_width(cr_, 1);
        cairo_stroke_preserve(cr_);
        setMatrix(m);
    }
}

void ShapePainter::draw(const ArtShape& s, const Matrix& m, const ColorTransform& ct) {
    switch (s.kind) {
        case ArtShape::Kind::Text: {
            if (!finiteBox(s)) return;
            if (s.hasFill || s.hasStroke) {
                // The box behind the text is drawn as a rectangle by this same method. The copy's
                // changed kind is what keeps the call from ending up here again.
                ArtShape box = s;
                box.kind = ArtShape::Kind::Rect;
                draw(box, m, ct);
            }
            if (s.text.empty()) return;
            TextLayoutKey key;
            key.text = s.text;
            key.size = s.textSize;
            key.bold = s.bold;
            setMatrix(m);
            drawText(key, TextLayout::alignFrom(s.align), s.x, s.y, s.width, s.height, transformed(s.textColor, 1, ct));
            return;
        }
        case ArtShape::Kind::Bitmap:
            if (!finiteBox(s)) return;
            drawPlaceholder(s.x, s.y, s.width, s.height, s.hasFill ? s.fillColor : 0x808080,
                            s.hasFill ? s.fillAlpha : 1, s.label, m, ct);
            return;
        case ArtShape::Kind::Polygon:
        case ArtShape::Kind::Line:
            // Four numbers are two points, enough for a stroke.
            if (s.points.size() < 4 || !finitePoints(s.points)) return;
            break;
        default:
            if (!finiteBox(s)) return;
            break;
    }
    // An open line is filled too once it has three points; cairo closes it for the fill only, and
    // the stroke leaves the gap open.
    const bool fill = s.hasFill && (s.kind != ArtShape::Kind::Line || s.points.size() >= 6);
    if (!fill && !s.hasStroke) return;
    setMatrix(m);
    addPath(s, m, false);
    if (fill && setFillSource(s, ct)) {
        // Even-odd leaves holes where an outline crosses itself, such as the middle of a
        // five-pointed star drawn in one go. It also makes the direction of the points irrelevant
        // here, so no reversing is needed.
        cairo_set_fill_rule(cr_, s.kind == ArtShape::Kind::Polygon || s.kind == ArtShape::Kind::Line
                                     ? CAIRO_FILL_RULE_EVEN_ODD
                                     : CAIRO_FILL_RULE_WINDING);
        cairo_fill_preserve(cr_);
    }
    // After the fill, so the inner half of the stroke lies over it.
    if (s.hasStroke) stroke(s, m, ct);
    // The fill and the stroke both keep the path; left there, it would be drawn again with the
    // next shape.
    cairo_new_path(cr_);
}

// ---------------------------------------------------------------------------
// Text

void ShapePainter::drawText(const TextLayoutKey& key, TextLayout::Align align, double x, double y, double w, double h,
                            const Rgba& color) {
    if (color.a <= 0) return;
    const TextLayout& layout = text_.get(key);
    if (layout.lineCount() == 0) return;
    // Half a unit of excess still counts as fitting, which spares a text that barely exceeds its
    // box the clip.
    const bool fits = layout.width() <= w - 2 * kGutter + 0.5 && layout.height() <= h - 2 * kGutter + 0.5;
    // Colour runs are drawn opaque by pango, so a faded text with runs goes through a group.
    const bool group = !key.runs.empty() && color.a < 1;
    if (!fits || group) {
        cairo_save(cr_);
        // The clip also bounds the group's surface to the text box, so a fading text does not need
        // a group as large as the target.
        cairo_rectangle(cr_, x, y, w, h);
        cairo_clip(cr_);
    }
    if (group) cairo_push_group(cr_);
    // In a group the text is drawn opaque and faded once as a whole below: at alpha 0.5 the base
    // colour and the runs all end up at 0.5.
    cairo_set_source_rgba(cr_, color.r, color.g, color.b, group ? 1 : color.a);
    layout.draw(cr_, x + kGutter, y + kGutter, w - 2 * kGutter, align);
    if (group) {
        cairo_pop_group_to_source(cr_);
        cairo_paint_with_alpha(cr_, color.a);
    }
    // Must test the same condition as the save above, or the context's saved states get out of
    // step.
    if (!fits || group) cairo_restore(cr_);
}

// Paints background, border and text in that order, in the field's own space with its corner at 0,
// 0.
void ShapePainter::drawTextField(const TextField& field, const Matrix& m, const ColorTransform& ct) {
    const double w = field.boxWidth(), h = field.boxHeight();
    setMatrix(m);
    if (field.background) {
        const Rgba c = transformed(field.backgroundColor, 1, ct);
        if (c.a > 0) {
            setSource(c);
            cairo_rectangle(cr_, 0, 0, w, h);
            cairo_fill(cr_);
        }
    }
    if (field.border) {
        const Rgba c = transformed(field.borderColor, 1, ct);
        if (c.a > 0) {
            setSource(c);
            cairo_set_line_width(cr_, 1);
            // The inset of half a unit puts the line just inside the box: at width 100 it runs
            // from 0.5 to 99.5 and covers 0 to 100.
            cairo_rectangle(cr_, 0.5, 0.5, std::max(0.0, w - 1), std::max(0.0, h - 1));
            cairo_stroke(cr_);
        }
    }
    if (field.text().empty()) return;
    TextLayoutKey key;
    key.text = field.text();
    key.size = field.size();
    key.bold = field.bold();
    key.wrapWidth = field.wordWrap() ? std::max(0.0, w - 2 * kGutter) : 0;
    key.runs.reserve(field.colorRuns().size());
    // Run colours go into the key already transformed, since drawText hands cairo the base colour
    // only.
    for (const TextField::ColorRun& run : field.colorRuns())
        key.runs.push_back({run.begin, run.end, transformedRgb(run.color, ct)});
    drawText(key, TextLayout::alignFrom(field.align()), 0, 0, w, h, transformed(field.textColor(), 1, ct));
}

// ---------------------------------------------------------------------------
// Bitmaps

void ShapePainter::drawPlaceholder(double x, double y, double w, double h, uint32_t rgb, double alpha,
                                   const std::string& label, const Matrix& m, const ColorTransform& ct) {
    // The corner is worked out before the sizes lose their sign; the other way round, a negative
    // width would leave the box on the wrong side of x.
    const double l = std::min(x, x + w), t = std::min(y, y + h);
    w = std::abs(w);
    h = std::abs(h);
    const Rgba fill = transformed(rgb, alpha, ct);
    if (fill.a <= 0) return;
    setMatrix(m);
    setSource(fill);
    cairo_rectangle(cr_, l, t, w, h);
    cairo_fill(cr_);
    // Frame: the fill colour darkened.
    const uint32_t r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    // Three fifths of each channel in whole numbers: 200 becomes 120, 128 becomes 76. Darkening
    // comes before the colour transform, so a tint affects fill and frame alike.
    const uint32_t dark = ((r * 3 / 5) << 16) | ((g * 3 / 5) << 8) | (b * 3 / 5);
    setSource(transformed(dark, alpha, ct));
    cairo_set_line_width(cr_, 1);
    cairo_rectangle(cr_, l + 0.5, t + 0.5, std::max(0.0, w - 1), std::max(0.0, h - 1));
    cairo_stroke(cr_);
    if (label.empty() || w < 12 || h < 8) return;
    // Label: dark on light fills, light on dark ones, centred.
    const double luminance = 0.299 * r + 0.587 * g + 0.114 * b;
    TextLayoutKey key;
    key.text = label;
    // A third of the height, within 8 to 14: a height of 20 gives 8, 30 gives 10 and 60 gives 14.
    key.size = std::floor(std::clamp(h / 3, 8.0, 14.0));
    key.wrapWidth = w - 2 * kGutter;
    // The choice goes by the fill before its transform. The weights add up to 1, so the brightness
    // lies in 0..255: the default grey 0x808080 gives 128 and gets the light ink.
    const Rgba ink = transformed(luminance > 140 ? 0x1A1A1A : 0xF0F0F0, alpha, ct);
    const TextLayout& layout = text_.get(key);
    // The height is compared with the full box, without gutters, because the label is centred
    // vertically. One that is too tall sticks out equally above and below and is clipped.
    const bool fits = layout.width() <= w - 2 * kGutter + 0.5 && layout.height() <= h;
    if (!fits) {
        cairo_save(cr_);
        cairo_rectangle(cr_, l, t, w, h);
        cairo_clip(cr_);
    }
    setSource(ink);
    layout.draw(cr_, l + kGutter, t + (h - layout.height()) / 2, w - 2 * kGutter, TextLayout::Align::Center);
    if (!fits) cairo_restore(cr_);
}

// True only for an untinted conversion of this content: convertPixels stores 0 in place of the
// stamp when a colour transform went into the pixels.
bool ShapePainter::holdsCopyOf(const BitmapData& data) const {
    return pixelsStamp_ == data.contentStamp() && pixels_.size() == data.pixels().size();
}

// Scans the pixels once per content stamp and remembers the answer for the last bitmap asked
// about.
bool ShapePainter::uniform(const BitmapData& data) {
    if (uniformStamp_ != data.contentStamp()) {
        uniform_ = isUniform(data.pixels());
        uniformStamp_ = data.contentStamp();
    }
    return uniform_;
}

// Fills the painter's single pixel buffer, replacing what an earlier bitmap left there.
void ShapePainter::convertPixels(const BitmapData& data, const ColorTransform& ct) {
    const std::vector<uint32_t>& src = data.pixels();
    const bool plain = ct.isIdentity();
    pixelsStamp_ = plain ? data.contentStamp() : 0;
    pixels_.resize(src.size());
    for (size_t i = 0; i < src.size(); ++i) {
        const uint32_t p = src[i];
        uint32_t a = p >> 24, r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        if (!plain) {
            a = uint32_t(std::lround(clamp255(a * ct.alphaMultiplier + ct.alphaOffset)));
            r = uint32_t(std::lround(clamp255(r * ct.redMultiplier + ct.redOffset)));
            g = uint32_t(std::lround(clamp255(g * ct.greenMultiplier + ct.greenOffset)));
            b = uint32_t(std::lround(clamp255(b * ct.blueMultiplier + ct.blueOffset)));
        }
        // Premultiplied last, as cairo's ARGB32 wants it: the multipliers and offsets apply to the
        // plain channels, and the channels must be scaled by the alpha that comes out of the
        // transform.
        pixels_[i] = premultipliedPixel((a << 24) | (r << 16) | (g << 8) | b);
    }
}

void ShapePainter::drawBitmap(const BitmapData& data, bool smoothing, const Matrix& m, const ColorTransform& ct) {
    const std::vector<uint32_t>& src = data.pixels();
    if (src.empty()) return;
    const bool plain = ct.isIdentity();
    // A copy made along with the pixels (a picture drawn ahead), else the
    // painter's own, kept while the same bitmap is drawn unchanged.
    const std::vector<uint32_t>* made = plain ? data.premultipliedPixels() : nullptr;
    const bool converted = !made && plain && holdsCopyOf(data);
    // A labelled bitmap counts as a placeholder only while all its pixels are equal; once
    // something is drawn into it, its pixels are shown. Testing this before the conversion spares
    // placeholders that work.
    if (!data.placeholderLabel.empty() && uniform(data)) {
        drawPlaceholder(0, 0, data.width(), data.height(), src.front() & 0xFFFFFF, double(src.front() >> 24) / 255,
                        data.placeholderLabel, m, ct);
        return;
    }
    // A tinted bitmap is converted anew at each draw, an untinted one only when neither copy can
    // be used.
    if (!made && !converted) convertPixels(data, ct);
    // (Cairo only reads a source's pixels.)
    uint32_t* pixels = made ? const_cast<uint32_t*>(made->data()) : pixels_.data();
    cairo_surface_t* image =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels), CAIRO_FORMAT_ARGB32,
                                            data.width(), data.height(), data.width() * 4);
    setMatrix(m);
    cairo_set_source_surface(cr_, image, 0, 0);
    // Smoothing a picture shown larger needs no more than bilinear sampling;
    // a picture shown smaller takes the better (and slower) filter.
    const bool enlarged = std::fabs(m.a * m.d - m.b * m.c) >= 1;
    cairo_pattern_set_filter(cairo_get_source(cr_), !smoothing ? CAIRO_FILTER_NEAREST
                                                    : enlarged ? CAIRO_FILTER_BILINEAR
                                                               : CAIRO_FILTER_GOOD);
    cairo_rectangle(cr_, 0, 0, data.width(), data.height());
    cairo_fill(cr_);
    // Let go of the borrowed pixels before the buffer is reused.
    cairo_set_source_rgb(cr_, 0, 0, 0);
    // Finishing ends the surface's use of the pixels at once, while destroying only gives up this
    // reference to it.
    cairo_surface_finish(image);
    cairo_surface_destroy(image);
}

}  // namespace platform
