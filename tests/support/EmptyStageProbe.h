#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/Renderer.h"

namespace platform {
class DisplayObjectContainer;
class Shape;
class Stage;
}  // namespace platform

namespace testing_support {

// Finds where a picture shows the empty stage: a backdrop of the test's own
// lies under everything else in `host`, drawn in two colours in turn, and a
// pixel that changes with it shows what lies behind the art. The picture is
// `width` x `height`; `host` is scaled by the test to fill it.
class EmptyStageProbe {
public:
    // The two colours of the empty stage.
    static constexpr uint32_t kEmptyA = 0xff00ff, kEmptyB = 0x00ff00;

    EmptyStageProbe(platform::Stage& stage, platform::DisplayObjectContainer& host, int width, int height);

    // True at each pixel where the empty stage shows: 30 % or more of it
    // shows through, or 10 % over a patch two pixels wide and high (art drawn
    // faintly over nothing). The seam between two shapes that meet inside a
    // pixel lets at most a quarter through along a line one pixel wide, so
    // it does not count. With `blackIsEmpty`, a pixel black over both colours
    // counts too (the scope's black, which no scene art uses).
    std::vector<bool> emptyPixels(bool blackIsEmpty = false);
    // Draws the stage over the backdrop in `color`; the picture stays in renderer().
    void paint(uint32_t color);
    platform::Renderer& renderer() { return renderer_; }

private:
    platform::Stage& stage_;
    platform::Renderer renderer_;
    std::shared_ptr<platform::Shape> backdrop_;
};

// How far apart two pixels (0xAARRGGBB) are: the largest difference, of 255,
// in one colour channel.
int channelDifference(uint32_t a, uint32_t b);

// The share of the pixels of `empty` inside the circle (cx, cy, r), or of
// the whole picture when r <= 0.
double emptyShare(const std::vector<bool>& empty, int width, int height, double cx = 0, double cy = 0, double r = 0);

}  // namespace testing_support
