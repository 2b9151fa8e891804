#include "platform/display/Bitmap.h"

#include <algorithm>

#include "platform/library/SymbolDef.h"

namespace platform {

Bitmap::Bitmap(std::shared_ptr<BitmapData> data, std::string snapping, bool smooth)
    : bitmapData(std::move(data)), pixelSnapping(std::move(snapping)), smoothing(smooth) {
    if (!bitmapData && symbol() && symbol()->kind == SymbolKind::Bitmap) {
        const BitmapDef& b = symbol()->bitmap;
        const uint32_t alpha = uint32_t(std::clamp(b.alpha, 0.0, 1.0) * 255 + 0.5);
        bitmapData = std::make_shared<BitmapData>(b.width, b.height, true, (alpha << 24) | (b.color & 0xFFFFFF));
        bitmapData->placeholderLabel = b.label.empty() ? symbol()->name : b.label;
    }
}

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
