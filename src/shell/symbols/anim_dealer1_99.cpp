/*
 * Waits on frame 1; once played, it loops to 2, since 1 would stop it.
 */
#include "shell/symbols/anim_dealer1_99.h"

namespace longshot {

anim_dealer1_99::anim_dealer1_99() {
    addFrameScript(0, &anim_dealer1_99::frame1, 359, &anim_dealer1_99::frame360);
}

void anim_dealer1_99::frame1() {
    stop();
}

void anim_dealer1_99::frame360() {
    gotoAndPlay(2);
}

}  // namespace longshot
