/*
 * Turns a library bitmap symbol into the content of a BitmapData. The overload taking a name finds
 * the symbol in the running movie's library and passes it to the other, which lays down a flat
 * colour, sets the label and, if the symbol has art, registers its drawing for later.
 */
#include "platform/display/LibraryPicture.h"

#include <algorithm>
#include <string>

#include "platform/display/BitmapData.h"
#include "platform/events/ScriptError.h"
#include "platform/library/SymbolDef.h"
#include "platform/library/SymbolLibrary.h"
#include "platform/player/Runtime.h"
#include "platform/render/PictureArt.h"

namespace platform {

void LibraryPicture::paint(BitmapData& target, std::string_view symbolName) {
    Runtime* runtime = Runtime::currentOrNull();
    if (!runtime || !runtime->library()) return;
    const SymbolDef* symbol = runtime->library()->find(symbolName);
    if (!symbol || symbol->kind != SymbolKind::Bitmap)
        throw ScriptError("ReferenceError", 1065, "Variable " + std::string(symbolName) + " is not defined.");
    paint(target, *symbol);
}

void LibraryPicture::paint(BitmapData& target, const SymbolDef& symbol) {
    const BitmapDef& picture = symbol.bitmap;
    // Clamped, then rounded to the nearest byte: an alpha of 0.5 gives 127.5 + 0.5 = 128, so the
    // top byte becomes 0x80.
    const uint32_t alpha = uint32_t(std::clamp(picture.alpha, 0.0, 1.0) * 255 + 0.5);
    target.fillRect({0, 0, double(picture.width), double(picture.height)}, (alpha << 24) | (picture.color & 0xFFFFFF));
    target.placeholderLabel = picture.label.empty() ? symbol.name : picture.label;
    // The callback holds its own copy of the art, so drawing later does not depend on `symbol`
    // still existing.
    if (!symbol.art.empty()) {
        // Drawn into the pixels once, when they are first shown or read.
        target.drawOnFirstUse([layers = symbol.art](std::vector<uint32_t>& pixels, int width, int height) {
            PictureArt::paint(layers, pixels, width, height);
        });
    }
}

}  // namespace platform
