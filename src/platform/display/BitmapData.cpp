#include "platform/display/BitmapData.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/events/ScriptError.h"

namespace platform {

namespace {
std::atomic<uint64_t> bitmapContentStamps{0};
}  // namespace

void BitmapData::touch() const { stamp_ = ++bitmapContentStamps; }

BitmapData::BitmapData(int width, int height, bool transparent, uint32_t fillColor)
    : width_(width), height_(height), transparent_(transparent) {
    if (width <= 0 || height <= 0 || width > 8191 || height > 8191 || int64_t(width) * height > 16777215)
        throw ScriptError::argumentError(2015, "Invalid BitmapData.");
    if (!transparent) fillColor |= 0xFF000000u;
    fill_ = fillColor;
    touch();
}

void BitmapData::makePixels() const {
    if (!pixels_.empty() || disposed_) return;
    pixels_.assign(size_t(width_) * size_t(height_), fill_);
    touch();
    if (pendingDrawing_) {
        const Drawing draw = std::move(pendingDrawing_);
        pendingDrawing_ = nullptr;
        draw(pixels_, width_, height_);
        if (!transparent_)
            for (uint32_t& p : pixels_) p |= 0xFF000000u;
    }
}

void BitmapData::drawOnFirstUse(Drawing draw) {
    if (disposed_) return;
    touch();
    pendingDrawing_ = std::move(draw);
    if (!pixels_.empty()) {
        // Pixels already made are drawn over at once.
        const Drawing now = std::move(pendingDrawing_);
        pendingDrawing_ = nullptr;
        now(pixels_, width_, height_);
    }
}

const std::vector<uint32_t>& BitmapData::pixels() const {
    makePixels();
    return pixels_;
}

uint32_t BitmapData::getPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || disposed_) return 0;
    if (pixels_.empty() && !pendingDrawing_) return fill_;
    makePixels();
    return pixels_[size_t(y) * size_t(width_) + size_t(x)];
}

void BitmapData::setPixel32(int x, int y, uint32_t argb) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || disposed_) return;
    if (!transparent_) argb |= 0xFF000000u;
    makePixels();
    pixels_[size_t(y) * size_t(width_) + size_t(x)] = argb;
    touch();
}

void BitmapData::fillRect(const Rectangle& area, uint32_t argb) {
    if (disposed_) return;
    const Rectangle r = area.normalized();
    const int x0 = std::max(0, int(std::floor(r.x))), y0 = std::max(0, int(std::floor(r.y)));
    const int x1 = std::min(width_, int(std::ceil(r.right()))), y1 = std::min(height_, int(std::ceil(r.bottom())));
    if (x0 <= 0 && y0 <= 0 && x1 >= width_ && y1 >= height_) {
        // The whole bitmap becomes one colour again.
        fill_ = transparent_ ? argb : argb | 0xFF000000u;
        touch();
        pendingDrawing_ = nullptr;
        pixels_.clear();
        pixels_.shrink_to_fit();
        return;
    }
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) setPixel32(x, y, argb);
}

void BitmapData::dispose() {
    disposed_ = true;
    touch();
    pendingDrawing_ = nullptr;
    pixels_.clear();
    pixels_.shrink_to_fit();
}

}  // namespace platform
