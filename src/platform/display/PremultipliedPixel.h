#pragma once

#include <algorithm>
#include <cstdint>

namespace platform {

// 0xAARRGGBB pixels with their colour multiplied by their alpha (as cairo
// keeps them), and back.
inline uint32_t premultipliedPixel(uint32_t argb) {
    const uint32_t a = argb >> 24;
    if (a == 255) return argb;
    if (a == 0) return 0;
    const auto mul = [a](uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (mul((argb >> 16) & 0xFF) << 16) | (mul((argb >> 8) & 0xFF) << 8) | mul(argb & 0xFF);
}

inline uint32_t straightPixel(uint32_t premultiplied) {
    const uint32_t a = premultiplied >> 24;
    if (a == 0) return 0;
    if (a == 255) return premultiplied;
    const auto div = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
    return (a << 24) | (div((premultiplied >> 16) & 0xFF) << 16) | (div((premultiplied >> 8) & 0xFF) << 8) |
           div(premultiplied & 0xFF);
}

}  // namespace platform
