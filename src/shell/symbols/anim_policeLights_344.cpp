/*
 * Jumps to a random early frame on entry, then repeats the stretch from the label "loop" to frame
 * 18.
 */
#include "shell/symbols/anim_policeLights_344.h"

#include "platform/player/Math.h"

namespace longshot {

anim_policeLights_344::anim_policeLights_344() {
    addFrameScript(0, &anim_policeLights_344::frame1, 17, &anim_policeLights_344::frame18);
}

void anim_policeLights_344::frame1() {
    // The cast truncates, giving 0 to 4; a draw of 0.7 makes 3.5 and so 3.
    randomNr = static_cast<int>(platform::Math::random() * 5);
    gotoAndPlay(randomNr);
}

void anim_policeLights_344::frame18() {
    gotoAndPlay("loop");
}

}  // namespace longshot
