/*
 * Registers the actor on frame 1 with the hat "none" and the face "evil", then calls
 * adjustAppearance on frames 2 and 3 for the other poses.
 */
#include "actors/target_thugspraypaint_all_300.h"

namespace longshot {

target_thugspraypaint_all_300::target_thugspraypaint_all_300() {
    addFrameScript(0, &target_thugspraypaint_all_300::frame1, 1, &target_thugspraypaint_all_300::frame2, 2,
                   &target_thugspraypaint_all_300::frame3);
}

void target_thugspraypaint_all_300::frame1() { registerWithLooks("none", "evil"); }
void target_thugspraypaint_all_300::frame2() { adjustAppearance(); }
void target_thugspraypaint_all_300::frame3() { adjustAppearance(); }

}  // namespace longshot
