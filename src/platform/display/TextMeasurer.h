#pragma once

#include <string>

namespace platform {

struct TextStyle {
    double size = 12;
    bool bold = false;
    std::string font = "DejaVu Sans";
};

struct TextSize {
    double width = 0, height = 0;
};

// Measures laid-out text. The renderer installs one backed by the real font;
// without it an estimate from the font size is used.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // wrapWidth <= 0 means no wrapping (lines break only at '\n' or '\r').
    virtual TextSize measure(const std::string& text, const TextStyle& style, double wrapWidth) const = 0;
};

}  // namespace platform
