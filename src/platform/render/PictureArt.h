#pragma once

#include <cstdint>
#include <vector>

#include "platform/library/SymbolDef.h"

namespace platform {

// Paints art layers into a picture's pixels once, so a library picture drawn
// from shapes is a plain bitmap afterwards.
class PictureArt {
public:
    // Draws every shape of `layers` in order over `pixels` (width × height,
    // 0xAARRGGBB, not premultiplied), the picture's top-left corner at 0, 0.
    static void paint(const std::vector<ArtLayer>& layers, std::vector<uint32_t>& pixels, int width, int height);
};

}  // namespace platform
