/*
 * Shows a BitmapData as a display object, painting one from the library symbol when none is passed
 * in.
 */
#include "platform/display/Bitmap.h"

#include "platform/display/LibraryPicture.h"
#include "platform/library/SymbolDef.h"

namespace platform {

Bitmap::Bitmap(std::shared_ptr<BitmapData> data, std::string snapping, bool smooth)
    : bitmapData(std::move(data)), pixelSnapping(std::move(snapping)), smoothing(smooth) {
    if (!bitmapData && symbol() && symbol()->kind == SymbolKind::Bitmap) {
        const BitmapDef& b = symbol()->bitmap;
        bitmapData = std::make_shared<BitmapData>(b.width, b.height);
        LibraryPicture::paint(*bitmapData, *symbol());
    }
}

// Hands over one shape at the origin, sized in pixels, with the label but not the pixels; without
// data, fn is not called.
void Bitmap::forEachOwnShape(const std::function<void(const ArtShape&)>& fn) const {
    if (!bitmapData) return;
    ArtShape s;
    s.kind = ArtShape::Kind::Bitmap;
    s.width = bitmapData->width();
    s.height = bitmapData->height();
    s.label = bitmapData->placeholderLabel;
    fn(s);
}

}  // namespace platform
