/*
 * Jumps to a random frame each time frame 1 runs, which keeps the blinking irregular.
 */
#include "shell/symbols/citymap_antennablink_162.h"

#include "platform/player/Math.h"

namespace longshot {

citymap_antennablink_162::citymap_antennablink_162() {
    addFrameScript(0, &citymap_antennablink_162::frame1);
}

void citymap_antennablink_162::frame1() {
    // A draw of 0.5 gives 15; the highest result is 29.
    randomNumber = platform::Math::floor(platform::Math::random() * 30);
    gotoAndPlay(randomNumber);
}

}  // namespace longshot
