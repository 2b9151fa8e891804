/*
 * Starts from an opaque white bitmap of the requested size and paints the library picture onto it.
 */
#include "core/Instag_0.h"

#include "platform/display/LibraryPicture.h"

namespace longshot {

Instag_0::Instag_0(int width, int height) : BitmapData(width, height, true, 0xFFFFFFFF) {
    platform::LibraryPicture::paint(*this, "Instag_0");
}

}  // namespace longshot
