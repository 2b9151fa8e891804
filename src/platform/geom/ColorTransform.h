#pragma once

#include <cstdint>

namespace platform {

// Per-channel multiply then add: out = in * multiplier + offset (offsets in 0..255).
struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

    // Reading gives the RGB offsets as 0xRRGGBB. Setting makes the colour solid:
    // RGB multipliers 0, RGB offsets from the colour, alpha untouched.
    uint32_t color() const;
    void setColor(uint32_t rgb);

    // this applied after `inner` (a child's transform inside its parent's).
    void concat(const ColorTransform& inner);
    bool isIdentity() const;
    bool operator==(const ColorTransform&) const = default;
};

}  // namespace platform
