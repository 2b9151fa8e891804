/*
 * Stops on each of the first four frames, and on frames 3 and 4 also turns on bitmap caching for
 * the rifle.
 */
#include "actors/target_wpn_holder_474.h"

namespace longshot {

target_wpn_holder_474::target_wpn_holder_474() {
    addFrameScript(0, &target_wpn_holder_474::frame1, 1, &target_wpn_holder_474::frame1, 2,
                   &target_wpn_holder_474::frame3, 3, &target_wpn_holder_474::frame3);
}

void target_wpn_holder_474::frame1() { stop(); }

void target_wpn_holder_474::frame3() {
    stop();
    rifle->cacheAsBitmap = true;
    // The identity matrix caches the rifle unscaled and unrotated.
    rifle->cacheAsBitmapMatrix = platform::Matrix{1, 0, 0, 1, 0, 0};
}

}  // namespace longshot
