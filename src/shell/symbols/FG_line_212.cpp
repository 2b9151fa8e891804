/*
 * Passes itself to BitmapCache when frame 1 runs, which turns on its caching.
 */
#include "shell/symbols/FG_line_212.h"

#include "shell/symbols/BitmapCache.h"

namespace longshot {

FG_line_212::FG_line_212() {
    addFrameScript(0, &FG_line_212::frame1);
}

void FG_line_212::frame1() {
    BitmapCache::apply(*this);
}

}  // namespace longshot
