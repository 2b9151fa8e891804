/*
 * Applies the bitmap cache to itself on frame 1 without stopping the timeline.
 */
#include "shell/symbols/fx_playerHit_375.h"

#include "shell/symbols/BitmapCache.h"

namespace longshot {

fx_playerHit_375::fx_playerHit_375() {
    addFrameScript(0, &fx_playerHit_375::frame1);
}

void fx_playerHit_375::frame1() {
    BitmapCache::apply(*this);
}

}  // namespace longshot
