/*
 * Measures how much of the backdrop shows through the art by rendering the stage over magenta and
 * then over green and comparing the two pictures pixel by pixel. The constructor puts the backdrop
 * at the bottom of the host, and each paint redraws it in a new colour. emptyPixels turns the
 * differences into a row-by-row mask, which emptyShare reduces to a fraction.
 */
#include "support/EmptyStageProbe.h"

#include <algorithm>
#include <cstdlib>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"

namespace testing_support {

namespace {

// By how much of 255, in the channel that changes most, a pixel moves with
// the backdrop: at or past kShowsThrough alone, or at or past kShowsFaintly
// over a patch of two by two pixels.
constexpr int kShowsThrough = 77, kShowsFaintly = 26;

}  // namespace

EmptyStageProbe::EmptyStageProbe(platform::Stage& stage, platform::DisplayObjectContainer& host, int width, int height)
    : stage_(stage), renderer_(width, height), backdrop_(std::make_shared<platform::Shape>()) {
    host.addChildAt(backdrop_, 0);
}

void EmptyStageProbe::paint(uint32_t color) {
    platform::Graphics& g = backdrop_->graphics();
    g.clear();
    g.beginFill(color);
    g.drawRect(0, 0, platform::Stage::kWidth, platform::Stage::kHeight);
    g.endFill();
    renderer_.render(stage_);
}

std::vector<bool> EmptyStageProbe::emptyPixels(bool blackIsEmpty) {
    const int width = renderer_.width(), height = renderer_.height();
    paint(kEmptyA);
    std::vector<uint32_t> first(std::size_t(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) first[std::size_t(y) * width + x] = renderer_.pixel(x, y);
    // This render replaces the picture that pixel() reads, so the first one must be copied out
    // before it. The two colours differ by 255 in every channel, so a pixel that lets 30 % through
    // moves by about 76.5, hence the limit of 77.
    paint(kEmptyB);
    std::vector<int> through(first.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint32_t a = first[std::size_t(y) * width + x], b = renderer_.pixel(x, y);
            const bool black = blackIsEmpty && (a & 0xffffff) == 0 && (b & 0xffffff) == 0;
            through[std::size_t(y) * width + x] = black ? 255 : channelDifference(a, b);
        }
    // Beyond the right and bottom edges the value is 0, so a patch crossing them fails the faint
    // test.
    const auto at = [&](int x, int y) {
        return x < width && y < height ? through[std::size_t(y) * width + x] : 0;
    };
    std::vector<bool> out(first.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // A patch marks just its top left pixel: four neighbours at 30 with nothing around
            // them give one true flag.
            const bool faintPatch = std::min({at(x, y), at(x + 1, y), at(x, y + 1), at(x + 1, y + 1)}) >= kShowsFaintly;
            out[std::size_t(y) * width + x] = at(x, y) >= kShowsThrough || faintPatch;
        }
    return out;
}

int channelDifference(uint32_t a, uint32_t b) {
    int most = 0;
    // Converting to int before subtracting keeps a negative difference from wrapping. Alpha is
    // left out.
    for (int shift : {0, 8, 16}) most = std::max(most, std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)));
    return most;
}

double emptyShare(const std::vector<bool>& empty, int width, int height, double cx, double cy, double r) {
    int inside = 0, shown = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            if (r > 0 && dx * dx + dy * dy > r * r) continue;
            ++inside;
            if (empty[std::size_t(y) * width + x]) ++shown;
        }
    // A circle that covers no pixel centre gives 0 instead of a division by zero.
    return inside ? double(shown) / inside : 0;
}

}  // namespace testing_support
