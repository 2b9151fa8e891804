/*
 * Turns on bitmap caching with an identity matrix, which adds no scale, rotation or shift.
 */
#include "actors/target_bullethole_306.h"

namespace longshot {

target_bullethole_306::target_bullethole_306() { addFrameScript(0, &target_bullethole_306::frame1); }

void target_bullethole_306::frame1() {
    cacheAsBitmap = true;
    cacheAsBitmapMatrix = platform::Matrix{1, 0, 0, 1, 0, 0};
}

}  // namespace longshot
