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
    const auto offset = [stride](int y, int x = 0) { return size_t(y) * size_t(stride) + 4 * size_t(x); };
    const auto samePixel = [&](int y, int x) {
        return std::memcmp(pixels + offset(y, x), &last_[offset(y, x)], 4) == 0;
    };

    int top = -1, bottom = -1, left = width, right = -1;
    for (int y = 0; y < height; ++y) {
        if (std::memcmp(pixels + offset(y), &last_[offset(y)], size_t(stride)) == 0) continue;
        if (top < 0) top = y;
        bottom = y;
        int x = 0;
        while (x < left && samePixel(y, x)) ++x;
        left = std::min(left, x);
        x = width - 1;
        while (x > right && samePixel(y, x)) --x;
        right = std::max(right, x);
        std::memcpy(&last_[offset(y)], pixels + offset(y), size_t(stride));
    }
    if (top < 0) return std::nullopt;
    return Band{top, bottom - top + 1, left, right - left + 1};
}

}  // namespace platform
