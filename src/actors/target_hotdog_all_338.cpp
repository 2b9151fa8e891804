/*
 * Registers the actor with its looks on frame 1 and calls adjustAppearance again on frames 2 and
 * 3, the other poses.
 */
#include "actors/target_hotdog_all_338.h"

namespace longshot {

target_hotdog_all_338::target_hotdog_all_338() {
    addFrameScript(0, &target_hotdog_all_338::frame1, 1, &target_hotdog_all_338::frame2, 2, &target_hotdog_all_338::frame3);
}

void target_hotdog_all_338::frame1() { registerWithLooks("hotdog", "default"); }
void target_hotdog_all_338::frame2() { adjustAppearance(); }
void target_hotdog_all_338::frame3() { adjustAppearance(); }

}  // namespace longshot
