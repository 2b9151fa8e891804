/*
 * Registers the actor on frame 1 through SpecialActor; the scripts for frames 2 and 3 do nothing.
 */
#include "actors/target_passedout1_all.h"

namespace longshot {

target_passedout1_all::target_passedout1_all() {
    addFrameScript(0, &target_passedout1_all::frame1, 1, &target_passedout1_all::frame2, 2,
                   &target_passedout1_all::frame3);
}

void target_passedout1_all::frame1() { registerActor(); }
void target_passedout1_all::frame2() {}
void target_passedout1_all::frame3() {}

}  // namespace longshot
