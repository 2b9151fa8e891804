/*
 * Jumps from frame 1 to a random frame below 100, then loops.
 */
#include "shell/symbols/anim_btnshine_9.h"

#include "platform/player/Math.h"

namespace longshot {

anim_btnshine_9::anim_btnshine_9() {
    addFrameScript(0, &anim_btnshine_9::frame1, 626, &anim_btnshine_9::frame627);
}

void anim_btnshine_9::frame1() {
    randomNumber = platform::Math::floor(platform::Math::random() * 100);
    gotoAndPlay(randomNumber);
}

void anim_btnshine_9::frame627() {
    // Going to 2 instead of 1 avoids another random jump.
    gotoAndPlay(2);
}

}  // namespace longshot
