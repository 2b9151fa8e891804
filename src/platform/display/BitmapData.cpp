/*
 * Keeps a bitmap as one colour until its pixels are needed, then builds the array. A drawing can
 * wait in pendingDrawing_, or drawAhead can move it into a DrawingAhead that another thread may
 * run. makePixels brings these states together: it takes the handed-over drawing, runs the pending
 * one or just fills with the colour. Changes of content call touch, which takes a new stamp and
 * drops the premultiplied copy.
 */
#include "platform/display/BitmapData.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <utility>

#include "platform/display/PremultipliedPixel.h"
#include "platform/events/ScriptError.h"

namespace platform {

namespace {
// Shared by all bitmaps, so no two get the same stamp. The first one given is 1, which leaves 0
// free to mean that there is no premultiplied copy.
std::atomic<uint64_t> bitmapContentStamps{0};
}  // namespace

// A drawing handed to another thread: whoever starts it first (that thread,
// or the bitmap when it needs its pixels) makes it, with its premultiplied
// copy; the bitmap takes both once it is finished.
class BitmapData::DrawingAhead {
public:
    DrawingAhead(Drawing draw, int width, int height, uint32_t fill, bool opaque)
        : draw_(std::move(draw)), width_(width), height_(height), fill_(fill), opaque_(opaque) {}

    // Makes the pixels unless that has started elsewhere.
    void makeIfNotStarted() {
        {
            // The claim is made under the lock, so only one caller draws; the other returns at
            // once without waiting.
            std::lock_guard lock(mutex_);
            if (state_ != State::Waiting) return;
            state_ = State::Drawing;
        }
        // Drawing runs outside the lock, so drawn() can answer meanwhile.
        pixels_.assign(size_t(width_) * size_t(height_), fill_);
        draw_(pixels_, width_, height_);
        draw_ = nullptr;
        if (opaque_)
            for (uint32_t& p : pixels_) p |= 0xFF000000u;
        premultiplyInto(pixels_, premultiplied_);
        {
            std::lock_guard lock(mutex_);
            state_ = State::Drawn;
        }
        drawn_.notify_all();
    }
    bool drawn() const {
        std::lock_guard lock(mutex_);
        return state_ == State::Drawn;
    }
    // The pixels, and their premultiplied copy (empty: the same pixels).
    void take(std::vector<uint32_t>& pixels, std::vector<uint32_t>& premultiplied) {
        // Afterwards the state is Drawing or Drawn, so the wait below cannot hang on work that was
        // never started.
        makeIfNotStarted();
        std::unique_lock lock(mutex_);
        drawn_.wait(lock, [this] { return state_ == State::Drawn; });
        pixels = std::move(pixels_);
        premultiplied = std::move(premultiplied_);
    }

private:
    enum class State { Waiting, Drawing, Drawn };
    mutable std::mutex mutex_;
    std::condition_variable drawn_;
    State state_ = State::Waiting;  // guarded by mutex_; the rest belongs to whoever draws, then to take()
    Drawing draw_;
    std::vector<uint32_t> pixels_, premultiplied_;
    int width_, height_;
    uint32_t fill_;
    bool opaque_;
};

void BitmapData::touch() const {
    stamp_ = ++bitmapContentStamps;
    premultipliedStamp_ = 0;
    premultiplied_.clear();
    premultiplied_.shrink_to_fit();
}

void BitmapData::premultiplyInto(const std::vector<uint32_t>& pixels, std::vector<uint32_t>& premultiplied) {
    premultiplied.clear();
    // One pixel with alpha below 255 is enough to need the copy; with none it stays empty and
    // pixels_ serves for both.
    const auto firstSeeThrough =
        std::find_if(pixels.begin(), pixels.end(), [](uint32_t p) { return (p >> 24) != 0xFF; });
    if (firstSeeThrough == pixels.end()) return;  // opaque: premultiplied already
    premultiplied.reserve(pixels.size());
    for (const uint32_t p : pixels) premultiplied.push_back(premultipliedPixel(p));
}

const std::vector<uint32_t>* BitmapData::premultipliedPixels() const {
    // The stamps match only after makePixels has taken a drawing made ahead, and until the next
    // touch.
    if (premultipliedStamp_ != stamp_ || pixels_.empty()) return nullptr;
    return premultiplied_.empty() ? &pixels_ : &premultiplied_;
}

BitmapData::BitmapData(int width, int height, bool transparent, uint32_t fillColor)
    : width_(width), height_(height), transparent_(transparent) {
    // Both limits count: 8191 by 8191 passes the side limit but has 67092481 pixels, so it is
    // refused.
    if (width <= 0 || height <= 0 || width > 8191 || height > 8191 || int64_t(width) * height > 16777215)
        throw ScriptError::argumentError(2015, "Invalid BitmapData.");
    if (!transparent) fillColor |= 0xFF000000u;
    fill_ = fillColor;
    touch();
}

void BitmapData::makePixels() const {
    // Width and height are at least 1, so an empty array means that the pixels are not made.
    if (!pixels_.empty() || disposed_) return;
    if (ahead_) {
        std::vector<uint32_t> premultiplied;
        ahead_->take(pixels_, premultiplied);
        ahead_.reset();
        // touch clears the premultiplied copy, so the new one is stored after it and marked with
        // the new stamp.
        touch();
        premultiplied_ = std::move(premultiplied);
        premultipliedStamp_ = stamp_;
        return;
    }
    pixels_.assign(size_t(width_) * size_t(height_), fill_);
    touch();
    if (pendingDrawing_) {
        const Drawing draw = std::move(pendingDrawing_);
        pendingDrawing_ = nullptr;
        draw(pixels_, width_, height_);
        // The drawing may write any alpha, so an opaque bitmap gets 255 put back.
        if (!transparent_)
            for (uint32_t& p : pixels_) p |= 0xFF000000u;
    }
}

void BitmapData::drawOnFirstUse(Drawing draw) {
    if (disposed_) return;
    touch();
    ahead_.reset();  // replaced, as a pending drawing is
    pendingDrawing_ = std::move(draw);
    if (!pixels_.empty()) {
        // Pixels already made are drawn over at once.
        const Drawing now = std::move(pendingDrawing_);
        pendingDrawing_ = nullptr;
        now(pixels_, width_, height_);
    }
}

void BitmapData::drawAhead(const Runner& run) {
    if (!pendingDrawing_ || !pixels_.empty() || disposed_) return;
    ahead_ = std::make_shared<DrawingAhead>(std::move(pendingDrawing_), width_, height_, fill_, !transparent_);
    pendingDrawing_ = nullptr;
    // Work that has started holds its own reference, so if the bitmap drops ahead_ meanwhile it
    // still finishes, and its result is discarded.
    run([ahead = std::weak_ptr<DrawingAhead>(ahead_)] {
        // Not wanted any more (filled, disposed or drawn over): nothing to do.
        if (const std::shared_ptr<DrawingAhead> drawing = ahead.lock()) drawing->makeIfNotStarted();
    });
}

bool BitmapData::pixelsReady() const {
    return !pendingDrawing_ && (!ahead_ || ahead_->drawn());
}

const std::vector<uint32_t>& BitmapData::pixels() const {
    makePixels();
    return pixels_;
}

uint32_t BitmapData::getPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || disposed_) return 0;
    // A bitmap still of one colour answers without building its array.
    if (pixels_.empty() && !pendingDrawing_ && !ahead_) return fill_;
    makePixels();
    // Rows lie one after another: in a bitmap 10 wide, x 3 and y 2 is index 23.
    return pixels_[size_t(y) * size_t(width_) + size_t(x)];
}

void BitmapData::setPixel32(int x, int y, uint32_t argb) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || disposed_) return;
    if (!transparent_) argb |= 0xFF000000u;
    // Made before the write, so that a waiting drawing ends up under the new pixel and not over
    // it.
    makePixels();
    pixels_[size_t(y) * size_t(width_) + size_t(x)] = argb;
    touch();
}

void BitmapData::fillRect(const Rectangle& area, uint32_t argb) {
    if (disposed_) return;
    const Rectangle r = area.normalized();
    // Rounds outwards and clips to the bitmap: an area from x 1.2 to 3.5 covers columns 1, 2 and
    // 3.
    const int x0 = std::max(0, int(std::floor(r.x))), y0 = std::max(0, int(std::floor(r.y)));
    const int x1 = std::min(width_, int(std::ceil(r.right()))), y1 = std::min(height_, int(std::ceil(r.bottom())));
    if (x0 <= 0 && y0 <= 0 && x1 >= width_ && y1 >= height_) {
        // The whole bitmap becomes one colour again.
        fill_ = transparent_ ? argb : argb | 0xFF000000u;
        touch();
        // A drawing left here would later be painted over the new colour.
        pendingDrawing_ = nullptr;
        ahead_.reset();
        pixels_.clear();
        pixels_.shrink_to_fit();
        return;
    }
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) setPixel32(x, y, argb);
}

// Width and height stay readable afterwards, but getPixel32 gives 0 and writes are ignored.
void BitmapData::dispose() {
    disposed_ = true;
    touch();
    pendingDrawing_ = nullptr;
    ahead_.reset();
    pixels_.clear();
    pixels_.shrink_to_fit();
}

}  // namespace platform
