/*
 * Registers the woodworker together with his looks on frame 1, and applies them again on frames 2
 * and 3 as his state changes.
 */
#include "actors/target_circularsaw_all.h"

namespace longshot {

target_circularsaw_all::target_circularsaw_all() {
    addFrameScript(0, &target_circularsaw_all::frame1, 1, &target_circularsaw_all::frame2, 2,
                   &target_circularsaw_all::frame3);
}

void target_circularsaw_all::frame1() { registerWithLooks("capTrucker", "whiteBeard"); }
void target_circularsaw_all::frame2() { adjustAppearance(); }
void target_circularsaw_all::frame3() { adjustAppearance(); }

}  // namespace longshot
