/*
 * Repeats the whole timeline by jumping from frame 70 back to 1.
 */
#include "shell/symbols/anim_targetIndicator_107.h"

namespace longshot {

anim_targetIndicator_107::anim_targetIndicator_107() {
    // Index 69 is frame 70, counted from zero.
    addFrameScript(69, &anim_targetIndicator_107::frame70);
}

void anim_targetIndicator_107::frame70() {
    gotoAndPlay(1);
}

}  // namespace longshot
