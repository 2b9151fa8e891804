#pragma once

#include <string_view>

namespace platform {

class BitmapData;
struct SymbolDef;

// The pixels of a library bitmap symbol, for BitmapData classes linked to one
// (the class named after the symbol).
class LibraryPicture {
public:
    // Paints the picture of `symbolName` into `target` from the top-left
    // corner (clipped to both sizes) and names the placeholder after it.
    // Without a running movie the target keeps its fill. Raises a ScriptError
    // when the library has no bitmap symbol of that name.
    static void paint(BitmapData& target, std::string_view symbolName);
    // The same with the bitmap symbol itself.
    static void paint(BitmapData& target, const SymbolDef& symbol);
};

}  // namespace platform
