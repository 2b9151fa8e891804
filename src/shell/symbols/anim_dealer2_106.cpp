/*
 * Plays the timeline until frame scripts hold it or send it back to a loop label.
 */
#include "shell/symbols/anim_dealer2_106.h"

namespace longshot {

anim_dealer2_106::anim_dealer2_106() {
    // Script indices count from zero, so 208 serves frame 209.
    addFrameScript(208, &anim_dealer2_106::frame209, 710, &anim_dealer2_106::frame711, 1214, &anim_dealer2_106::frame1215);
}

void anim_dealer2_106::frame209() {
    stop();
}

void anim_dealer2_106::frame711() {
    gotoAndPlay("eyeloop");
}

void anim_dealer2_106::frame1215() {
    gotoAndPlay("eyeloop2");
}

}  // namespace longshot
