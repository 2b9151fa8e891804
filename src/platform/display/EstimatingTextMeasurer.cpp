/*
 * Estimates text size from character counts and fixed proportions of the font size, treating each
 * line break and each wrapped row as a line.
 */
#include "platform/display/EstimatingTextMeasurer.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

size_t codepoints(const std::string& s, size_t begin, size_t end) {
    size_t n = 0;
    // Skips UTF-8 continuation bytes, so a two-byte letter counts once.
    for (size_t i = begin; i < end; ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

TextSize EstimatingTextMeasurer::measure(const std::string& text, const TextStyle& style, double wrapWidth) const {
    if (text.empty()) return {0, 0};
    const double charWidth = style.size * (style.bold ? 0.62 : 0.58);
    const double lineHeight = std::ceil(style.size * 1.17);
    double widest = 0;
    int lines = 0;
    size_t start = 0;
    // The equality lets a trailing break count as one more, empty line.
    while (start <= text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) end = text.size();
        double width = double(codepoints(text, start, end)) * charWidth;
        // At size 10, five regular characters are about 29 wide; a wrap width of 20 gives two rows
        // and a size of 20 by 24.
        if (wrapWidth > 0 && width > wrapWidth) {
            const int wrapped = int(std::ceil(width / wrapWidth));
            lines += wrapped;
            width = wrapWidth;
        } else {
            ++lines;
        }
        widest = std::max(widest, width);
        if (end >= text.size()) break;
        start = end + 1;
    }
    return {std::ceil(widest), lines * lineHeight};
}

}  // namespace platform
