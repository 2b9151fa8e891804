#pragma once

#include <memory>

#include "platform/display/TextMeasurer.h"
#include "platform/render/TextLayoutCache.h"

namespace platform {

// Measures text as the renderer draws it (pango, DejaVu Sans). Shares its
// layouts with the renderer through the cache, so a measured text is not
// laid out again to be drawn.
class PangoTextMeasurer : public TextMeasurer {
public:
    // Without a cache it makes its own.
    explicit PangoTextMeasurer(std::shared_ptr<TextLayoutCache> cache = nullptr);

    TextSize measure(const std::string& text, const TextStyle& style, double wrapWidth) const override;

    TextLayoutCache& cache() const { return *cache_; }

private:
    std::shared_ptr<TextLayoutCache> cache_;
};

}  // namespace platform
