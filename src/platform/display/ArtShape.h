#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// One colour stop of a gradient fill.
struct GradientStop {
    double ratio = 0;       // 0..1 along the gradient
    uint32_t color = 0;     // 0xRRGGBB
    double alpha = 1;
    bool operator==(const GradientStop&) const = default;
};

struct Gradient {
    enum class Type { None, Linear, Radial };
    Type type = Type::None;
    double angle = 0;       // degrees, for linear gradients
    std::vector<GradientStop> stops;
    bool operator==(const Gradient&) const = default;
};

// One piece of vector art: what the library's placeholder art and the
// `graphics` drawing calls produce, and what the renderer draws.
struct ArtShape {
    enum class Kind { Rect, RoundRect, Ellipse, Polygon, Line, Text, Bitmap };
    Kind kind = Kind::Rect;

    double x = 0, y = 0, width = 0, height = 0;  // box of rect, roundRect, ellipse, text, bitmap
    double radius = 0;                           // corner radius of roundRect
    std::vector<double> points;                  // x0,y0,x1,y1,... of polygon and line

    bool hasFill = true;
    uint32_t fillColor = 0x808080;
    double fillAlpha = 1;
    Gradient gradient;

    bool hasStroke = false;
    uint32_t strokeColor = 0;
    double strokeAlpha = 1;
    double strokeWidth = 1;

    // Text pieces of the art (captions on placeholder buttons and the like).
    std::string text;
    double textSize = 16;
    uint32_t textColor = 0xFFFFFF;
    std::string align = "center";                // left, center, right
    bool bold = false;

    std::string label;                           // name written on a bitmap placeholder

    // Axis-aligned box in the shape's own space: {left, top, right, bottom}.
    struct Box { double left, top, right, bottom; };
    Box bounds() const;
    // True when the local point lies on the shape (filled area, or near a line).
    bool contains(double px, double py) const;
    bool operator==(const ArtShape&) const = default;
};

}  // namespace platform
