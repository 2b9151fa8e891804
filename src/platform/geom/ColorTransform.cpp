/*
 * Packs, sets, combines and tests colour transforms, one channel at a time and without limiting
 * the stored values; limits apply when a colour is read.
 */
#include "platform/geom/ColorTransform.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
uint32_t channel(double v) {
    // Rounds, then clamps: 254.6 gives 255 and -3 gives 0.
    return uint32_t(std::clamp(std::lround(v), 0L, 255L));
}
}  // namespace

uint32_t ColorTransform::color() const {
    return (channel(redOffset) << 16) | (channel(greenOffset) << 8) | channel(blueOffset);
}

void ColorTransform::setColor(uint32_t rgb) {
    redMultiplier = greenMultiplier = blueMultiplier = 0;
    redOffset = (rgb >> 16) & 0xFF;
    greenOffset = (rgb >> 8) & 0xFF;
    blueOffset = rgb & 0xFF;
}

void ColorTransform::concat(const ColorTransform& inner) {
    // Offsets come first because they need the outer multipliers still unchanged. With outer
    // multiplier 0.5 and offset 10, an inner offset of 100 becomes 60.
    redOffset += inner.redOffset * redMultiplier;
    greenOffset += inner.greenOffset * greenMultiplier;
    blueOffset += inner.blueOffset * blueMultiplier;
    alphaOffset += inner.alphaOffset * alphaMultiplier;
    redMultiplier *= inner.redMultiplier;
    greenMultiplier *= inner.greenMultiplier;
    blueMultiplier *= inner.blueMultiplier;
    alphaMultiplier *= inner.alphaMultiplier;
}

bool ColorTransform::isIdentity() const {
    return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 && alphaMultiplier == 1 &&
           redOffset == 0 && greenOffset == 0 && blueOffset == 0 && alphaOffset == 0;
}

}  // namespace platform
