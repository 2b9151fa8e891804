/*
 * Registers the shooter on frame 1, then stops and reapplies his looks on each of frames 2 to 5.
 */
#include "actors/target_carnivalshooter_ALL_318.h"

namespace longshot {

target_carnivalshooter_ALL_318::target_carnivalshooter_ALL_318() {
    addFrameScript(0, &target_carnivalshooter_ALL_318::frame1, 1, &target_carnivalshooter_ALL_318::frame2, 2,
                   &target_carnivalshooter_ALL_318::frame3, 3, &target_carnivalshooter_ALL_318::frame4, 4,
                   &target_carnivalshooter_ALL_318::frame5);
}

void target_carnivalshooter_ALL_318::frame1() {
    // A fallen can reads this flag: while it is false he is sent to "shoot", and once his escape
    // sets it he is left running.
    realReacting = false;
    registerWithLooks("sonic", "concerned");
}
void target_carnivalshooter_ALL_318::frame2() {
    stop();
    adjustAppearance();
}
void target_carnivalshooter_ALL_318::frame3() {
    stop();
    adjustAppearance();
}
void target_carnivalshooter_ALL_318::frame4() {
    stop();
    adjustAppearance();
}
void target_carnivalshooter_ALL_318::frame5() {
    stop();
    adjustAppearance();
}

}  // namespace longshot
