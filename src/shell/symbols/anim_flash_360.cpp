/*
 * Halts on its first frame and applies the bitmap cache to the child flash_mc, not to itself.
 */
#include "shell/symbols/anim_flash_360.h"

#include "shell/symbols/BitmapCache.h"

namespace longshot {

anim_flash_360::anim_flash_360() {
    addFrameScript(0, &anim_flash_360::frame1);
}

void anim_flash_360::frame1() {
    stop();
    BitmapCache::apply(*flash_mc);
}

}  // namespace longshot
