/*
 * Creates the bitmap at the given size, then paints the library picture into it.
 */
#include "core/Olga_Square_0.h"

#include "platform/display/LibraryPicture.h"

namespace longshot {

Olga_Square_0::Olga_Square_0(int width, int height) : BitmapData(width, height, true, 0xFFFFFFFF) {
    platform::LibraryPicture::paint(*this, "Olga_Square_0");
}

}  // namespace longshot
