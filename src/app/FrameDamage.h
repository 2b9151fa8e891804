#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

// Which part of the window's frame changed since the last one shown, so the
// window uploads only that rectangle to the screen texture and presents nothing
// when no pixel changed. Keeps a copy of the last frame it was given.
class FrameDamage {
public:
    // A rectangle in pixels (four bytes each).
    struct Band {
        int top = 0;
        int rows = 0;
        int left = 0;
        int columns = 0;
    };

    // The smallest rectangle of `pixels` (`height` rows of `stride` bytes,
    // four bytes a pixel) holding every pixel that differs from the previous
    // call; the whole frame the first time and after `forget`; nothing when
    // every pixel is the same.
    std::optional<Band> update(const uint8_t* pixels, int stride, int height);

    // As update, when only the `areas` of the frame can have changed (the
    // renderer redrew only those): each area is compared and copied alone.
    // The rectangles that changed within them, at most one per area; the
    // whole frame when there is no earlier one.
    std::vector<Band> updateWithin(const uint8_t* pixels, int stride, int height, const std::vector<Band>& areas);

    // The next frame counts as wholly changed (the screen texture was lost).
    void forget() { last_.clear(); }
    // Whether a frame is kept to compare the next one with.
    bool holdsFrame() const { return !last_.empty(); }

private:
    // The changed rectangle within `area` (all of it compared), copied into the kept frame.
    std::optional<Band> compare(const uint8_t* pixels, const Band& area);

    std::vector<uint8_t> last_;
    int stride_ = 0;
    int height_ = 0;
};

}  // namespace platform
