/*
 * Turns a text and its style into a cache key and reads the size off the layout found there.
 */
#include "platform/render/PangoTextMeasurer.h"

#include <cmath>

namespace platform {

PangoTextMeasurer::PangoTextMeasurer(std::shared_ptr<TextLayoutCache> cache)
    : cache_(cache ? std::move(cache) : std::make_shared<TextLayoutCache>()) {}

TextSize PangoTextMeasurer::measure(const std::string& text, const TextStyle& style, double wrapWidth) const {
    if (text.empty()) return {0, 0};
    TextLayoutKey key;
    key.text = text;
    key.size = style.size;
    key.bold = style.bold;
    // Widths of zero or less share one key, and so one layout.
    key.wrapWidth = wrapWidth > 0 ? wrapWidth : 0;
    const TextLayout& layout = cache_->get(key);
    // Rounded up so the size never falls short of the layout: 40.2 becomes 41.
    return {std::ceil(layout.width()), std::ceil(layout.height())};
}

}  // namespace platform
