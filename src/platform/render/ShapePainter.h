#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/display/ArtShape.h"
#include "platform/geom/ColorTransform.h"
#include "platform/geom/Matrix.h"
#include "platform/render/TextLayout.h"

namespace platform {

class BitmapData;
class TextField;
class TextLayoutCache;
struct TextLayoutKey;

// Draws the pieces of a display object (art shapes, text fields, bitmaps) on
// a cairo context. `m` maps the object's space to the surface; colour
// transforms apply to every colour set, and to bitmap pixels.
class ShapePainter {
public:
    // Area on the surface that a drawing may touch.
    struct Extent {
        double left = 0, top = 0, right = 0, bottom = 0;
        bool any = false;
        void add(double x, double y);
    };

    // Space between a text box and its text on each side.
    static constexpr double kGutter = 2;

    ShapePainter(cairo_t* cr, TextLayoutCache& text);

    // The drawing settings every context starts from (curve precision, joins).
    static void prepare(cairo_t* cr);

    void draw(const ArtShape& shape, const Matrix& m, const ColorTransform& ct);
    void drawTextField(const TextField& field, const Matrix& m, const ColorTransform& ct);
    // Pixels, or the placeholder look for a uniform picture with a label.
    void drawBitmap(const BitmapData& data, bool smoothing, const Matrix& m, const ColorTransform& ct);

    // Adds the filled area of the shape to the current path in surface
    // space, every outline wound the same way so the areas unite (clips).
    void addArea(const ArtShape& shape, const Matrix& m);
    static void addExtent(const ArtShape& shape, const Matrix& m, Extent& extent);

private:
    struct Rgba {
        double r, g, b, a;
    };
    static Rgba transformed(uint32_t rgb, double alpha, const ColorTransform& ct);
    static uint32_t transformedRgb(uint32_t rgb, const ColorTransform& ct);

    void setMatrix(const Matrix& m);
    void setSource(const Rgba& c);
    // Outline of the shape's own kind; reversed winds it the other way.
    void addPath(const ArtShape& shape, const Matrix& m, bool reversed);
    void addRect(double l, double t, double r, double b, bool reversed);
    void addRoundRect(double l, double t, double r, double b, double radius, bool reversed);
    void addEllipse(double l, double t, double r, double b, const Matrix& m, bool reversed);
    void addPoints(const std::vector<double>& points, bool close, bool reversed);
    bool setFillSource(const ArtShape& shape, const ColorTransform& ct);
    void stroke(const ArtShape& shape, const Matrix& m, const ColorTransform& ct);
    void drawPlaceholder(double x, double y, double w, double h, uint32_t rgb, double alpha, const std::string& label,
                         const Matrix& m, const ColorTransform& ct);
    // A laid-out text in a box (kGutter inside), clipped to the box when it
    // does not fit.
    void drawText(const TextLayoutKey& key, TextLayout::Align align, double x, double y, double w, double h,
                  const Rgba& color);

    cairo_t* cr_;
    TextLayoutCache& text_;
    // `pixels_` holds the plain premultiplied copy of the bitmap's present content.
    bool holdsCopyOf(const BitmapData& data) const;
    void convertPixels(const BitmapData& data, const ColorTransform& ct);
    std::vector<uint32_t> pixels_;  // premultiplied copy of the bitmap being drawn
    // The bitmap content `pixels_` holds unchanged (plain colours only), so
    // a still picture is converted once.
    uint64_t pixelsStamp_ = 0;
    // Whether the bitmap content last asked about is one colour, found once
    // for a still picture (however its copy is made).
    bool uniform(const BitmapData& data);
    uint64_t uniformStamp_ = 0;
    bool uniform_ = false;
};

}  // namespace platform
