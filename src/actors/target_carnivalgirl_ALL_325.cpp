/*
 * Registers the girl on frame 1, then stops and reapplies her looks on each of frames 2 to 5,
 * since every state is a frame of its own.
 */
#include "actors/target_carnivalgirl_ALL_325.h"

namespace longshot {

target_carnivalgirl_ALL_325::target_carnivalgirl_ALL_325() {
    addFrameScript(0, &target_carnivalgirl_ALL_325::frame1, 1, &target_carnivalgirl_ALL_325::frame2, 2,
                   &target_carnivalgirl_ALL_325::frame3, 3, &target_carnivalgirl_ALL_325::frame4, 4,
                   &target_carnivalgirl_ALL_325::frame5);
}

void target_carnivalgirl_ALL_325::frame1() {
    // Returning to frame 1 clears the flag that her escape clip raises at its frame 3.
    realReacting = false;
    registerWithLooks("ponyBrown", "girlBasic");
}
void target_carnivalgirl_ALL_325::frame2() {
    stop();
    adjustAppearance();
}
void target_carnivalgirl_ALL_325::frame3() {
    stop();
    adjustAppearance();
}
void target_carnivalgirl_ALL_325::frame4() {
    stop();
    adjustAppearance();
}
void target_carnivalgirl_ALL_325::frame5() {
    stop();
    adjustAppearance();
}

}  // namespace longshot
