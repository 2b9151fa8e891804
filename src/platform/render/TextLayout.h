#pragma once

#include <string>
#include <vector>

#include "platform/render/TextLayoutKey.h"

typedef struct _cairo cairo_t;
typedef struct _PangoContext PangoContext;
typedef struct _PangoLayout PangoLayout;
typedef struct _PangoLayoutLine PangoLayoutLine;

namespace platform {

// One text laid out with pango in DejaVu Sans, ready to draw line by line.
class TextLayout {
public:
    enum class Align { Left, Center, Right };
    // "center" and "right"; anything else is left.
    static Align alignFrom(const std::string& name);

    TextLayout(PangoContext* context, const TextLayoutKey& key);
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    // Logical size of the whole text in pixels (0 × 0 for an empty text).
    double width() const { return width_; }
    double height() const { return height_; }
    int lineCount() const { return int(lines_.size()); }

    // Draws the lines in the current source colour (colour runs keep their
    // own), the first line's top at `top`, each line aligned inside
    // [left, left + areaWidth].
    void draw(cairo_t* cr, double left, double top, double areaWidth, Align align) const;

private:
    struct Line {
        PangoLayoutLine* line;
        double originX;   // line origin relative to its logical left edge
        double width;     // logical width
        double baseline;  // from the top of the layout
    };

    PangoLayout* layout_ = nullptr;
    std::vector<Line> lines_;
    double width_ = 0, height_ = 0;
};

}  // namespace platform
