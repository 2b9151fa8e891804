/*
 * Registers the actor with his looks on frame 1 and applies them again on frames 2 and 3, since
 * each of those frames shows a different pose to dress.
 */
#include "actors/target_balconycofee_all.h"

namespace longshot {

target_balconycofee_all::target_balconycofee_all() {
    addFrameScript(0, &target_balconycofee_all::frame1, 1, &target_balconycofee_all::frame2, 2,
                   &target_balconycofee_all::frame3);
}

void target_balconycofee_all::frame1() { registerWithLooks("none", "smilingStash"); }
void target_balconycofee_all::frame2() { adjustAppearance(); }
void target_balconycofee_all::frame3() { adjustAppearance(); }

}  // namespace longshot
