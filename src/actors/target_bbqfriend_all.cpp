/*
 * Registers the friend on frame 1 through the inherited registerActor; frames 2 to 4 have empty
 * scripts that leave the playhead as it is.
 */
#include "actors/target_bbqfriend_all.h"

namespace longshot {

target_bbqfriend_all::target_bbqfriend_all() {
    addFrameScript(0, &target_bbqfriend_all::frame1, 1, &target_bbqfriend_all::frame2, 2, &target_bbqfriend_all::frame3,
                   3, &target_bbqfriend_all::frame4);
}

void target_bbqfriend_all::frame1() { registerActor(); }
void target_bbqfriend_all::frame2() {}
void target_bbqfriend_all::frame3() {}
void target_bbqfriend_all::frame4() {}

}  // namespace longshot
