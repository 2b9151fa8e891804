/*
 * Halts on frame 1 and applies the bitmap cache to the whole clip, not to a child.
 */
#include "shell/symbols/head_shot002_537.h"

#include "shell/symbols/BitmapCache.h"

namespace longshot {

head_shot002_537::head_shot002_537() {
    addFrameScript(0, &head_shot002_537::frame1);
}

void head_shot002_537::frame1() {
    stop();
    BitmapCache::apply(*this);
}

}  // namespace longshot
