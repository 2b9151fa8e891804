/*
 * Registers the chef on frame 1 through the inherited registerActor; the scripts of frames 2 to 4
 * are empty and do not stop playback.
 */
#include "actors/target_bbqchef_all.h"

namespace longshot {

target_bbqchef_all::target_bbqchef_all() {
    addFrameScript(0, &target_bbqchef_all::frame1, 1, &target_bbqchef_all::frame2, 2, &target_bbqchef_all::frame3, 3,
                   &target_bbqchef_all::frame4);
}

void target_bbqchef_all::frame1() { registerActor(); }
void target_bbqchef_all::frame2() {}
void target_bbqchef_all::frame3() {}
void target_bbqchef_all::frame4() {}

}  // namespace longshot
