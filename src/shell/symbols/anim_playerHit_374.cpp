/*
 * Halts on the first frame and takes the clip and its children out of mouse handling.
 */
#include "shell/symbols/anim_playerHit_374.h"

namespace longshot {

anim_playerHit_374::anim_playerHit_374() {
    addFrameScript(0, &anim_playerHit_374::frame1);
}

void anim_playerHit_374::frame1() {
    stop();
    mouseEnabled = false;
    // Children are hit-tested separately, so clearing mouseEnabled alone would still let them take
    // touches.
    mouseChildren = false;
}

}  // namespace longshot
