#include "app/FrameDamage.h"

#include <algorithm>
#include <cstring>

namespace platform {

std::optional<FrameDamage::Band> FrameDamage::update(const uint8_t* pixels, int stride, int height) {
    const size_t bytes = size_t(stride) * size_t(height);
    const int width = stride / 4;
    if (last_.size() != bytes || stride_ != stride || height_ != height) {
        last_.assign(pixels, pixels + bytes);
        stride_ = stride;
        height_ = height;
        return Band{0, height, 0, width};
    }
    const auto row = [stride](const uint8_t* base, int y) { return base + size_t(y) * size_t(stride); };
    const auto samePixel = [&](int y, int x) { return std::memcmp(row(pixels, y) + 4 * x, row(last_.data(), y) + 4 * x, 4) == 0; };

    int top = -1, bottom = -1, left = width, right = -1;
    for (int y = 0; y < height; ++y) {
        if (std::memcmp(row(pixels, y), row(last_.data(), y), size_t(stride)) == 0) continue;
        if (top < 0) top = y;
        bottom = y;
        int x = 0;
        while (x < left && samePixel(y, x)) ++x;
        left = std::min(left, x);
        x = width - 1;
        while (x > right && samePixel(y, x)) --x;
        right = std::max(right, x);
        std::memcpy(const_cast<uint8_t*>(row(last_.data(), y)), row(pixels, y), size_t(stride));
    }
    if (top < 0) return std::nullopt;
    return Band{top, bottom - top + 1, left, right - left + 1};
}

}  // namespace platform
