/*
 * Applies the bitmap cache to itself when frame 1 runs, leaving the playhead alone.
 */
#include "shell/symbols/blackSquare_mc_96.h"

#include "shell/symbols/BitmapCache.h"

namespace longshot {

blackSquare_mc_96::blackSquare_mc_96() {
    addFrameScript(0, &blackSquare_mc_96::frame1);
}

void blackSquare_mc_96::frame1() {
    BitmapCache::apply(*this);
}

}  // namespace longshot
