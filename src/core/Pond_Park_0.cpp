/*
 * Creates the bitmap at the given size, then paints the library picture into it.
 */
#include "core/Pond_Park_0.h"

#include "platform/display/LibraryPicture.h"

namespace longshot {

Pond_Park_0::Pond_Park_0(int width, int height) : BitmapData(width, height, true, 0xFFFFFFFF) {
    platform::LibraryPicture::paint(*this, "Pond_Park_0");
}

}  // namespace longshot
