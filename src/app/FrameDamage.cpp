/*
 * Finds what changed by comparing each frame with a kept copy and bringing that copy up to date in
 * the same pass. Both public methods end in compare, unless the kept copy is gone or has another
 * size or stride; then the new frame replaces it and counts as changed throughout. A returned
 * rectangle has to reach the screen, because the next call no longer reports it.
 */
#include "app/FrameDamage.h"

#include <algorithm>
#include <cstring>

namespace platform {

std::optional<FrameDamage::Band> FrameDamage::update(const uint8_t* pixels, int stride, int height) {
    const size_t bytes = size_t(stride) * size_t(height);
    if (last_.size() != bytes || stride_ != stride || height_ != height) {
        last_.assign(pixels, pixels + bytes);
        stride_ = stride;
        height_ = height;
        return Band{0, height, 0, stride / 4};
    }
    return compare(pixels, Band{0, height, 0, stride / 4});
}

std::vector<FrameDamage::Band> FrameDamage::updateWithin(const uint8_t* pixels, int stride, int height,
                                                         const std::vector<Band>& areas) {
    const size_t bytes = size_t(stride) * size_t(height);
    // The same test sends update into its whole-frame branch, so the optional dereferenced here
    // holds a value.
    if (last_.size() != bytes || stride_ != stride || height_ != height) return {*update(pixels, stride, height)};
    std::vector<Band> changed;
    for (Band area : areas) {
        // Kept inside the frame.
        const int top = std::clamp(area.top, 0, height), bottom = std::clamp(area.top + area.rows, top, height);
        const int left = std::clamp(area.left, 0, stride / 4),
                  right = std::clamp(area.left + area.columns, left, stride / 4);
        // The far edges come from the unclamped start, so an area at top -5 with 20 rows becomes
        // rows 0 to 14 and is not shifted down.
        area = Band{top, bottom - top, left, right - left};
        if (area.rows <= 0 || area.columns <= 0) continue;
        if (const std::optional<Band> band = compare(pixels, area)) changed.push_back(*band);
    }
    return changed;
}

std::optional<FrameDamage::Band> FrameDamage::compare(const uint8_t* pixels, const Band& area) {
    const int stride = stride_;
    const auto offset = [stride](int y, int x) { return size_t(y) * size_t(stride) + 4 * size_t(x); };
    const auto samePixel = [&](int y, int x) {
        return std::memcmp(pixels + offset(y, x), &last_[offset(y, x)], 4) == 0;
    };
    const size_t rowBytes = 4 * size_t(area.columns);
    const int end = area.left + area.columns;
    // left and right start crossed, just outside the area, so the first differing row sets both.
    int top = -1, bottom = -1, left = end, right = area.left - 1;
    for (int y = area.top; y < area.top + area.rows; ++y) {
        const size_t start = offset(y, area.left);
        if (std::memcmp(pixels + start, &last_[start], rowBytes) == 0) continue;
        if (top < 0) top = y;
        bottom = y;
        // Later rows are scanned only outside the bounds found so far: with left at 10, the scan
        // stops at column 10, since a difference further in cannot widen the rectangle.
        int x = area.left;
        while (x < left && samePixel(y, x)) ++x;
        left = std::min(left, x);
        x = end - 1;
        while (x > right && samePixel(y, x)) --x;
        right = std::max(right, x);
        std::memcpy(&last_[start], pixels + start, rowBytes);
    }
    if (top < 0) return std::nullopt;
    return Band{top, bottom - top + 1, left, right - left + 1};
}

}  // namespace platform
