/*
 * Registers the actor with its looks on frame 1; the other two states only reapply the looks,
 * without registering again.
 */
#include "actors/target_gamer_all.h"

namespace longshot {

target_gamer_all::target_gamer_all() {
    addFrameScript(0, &target_gamer_all::frame1, 1, &target_gamer_all::frame2, 2, &target_gamer_all::frame3);
}

void target_gamer_all::frame1() { registerWithLooks("gamer", "gamer"); }
void target_gamer_all::frame2() { adjustAppearance(); }
void target_gamer_all::frame3() { adjustAppearance(); }

}  // namespace longshot
