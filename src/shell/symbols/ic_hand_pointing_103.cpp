/*
 * Turns off mouse input for itself and its children on frame 1, and lets the timeline play on.
 */
#include "shell/symbols/ic_hand_pointing_103.h"

namespace longshot {

ic_hand_pointing_103::ic_hand_pointing_103() {
    addFrameScript(0, &ic_hand_pointing_103::frame1);
}

void ic_hand_pointing_103::frame1() {
    mouseEnabled = false;
    mouseChildren = false;
}

}  // namespace longshot
