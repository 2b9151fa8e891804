/*
 * Waits on frame 1 until played; when the timeline wraps, the same stop() holds it again.
 */
#include "shell/symbols/fadeoutBlack_394.h"

namespace longshot {

fadeoutBlack_394::fadeoutBlack_394() {
    addFrameScript(0, &fadeoutBlack_394::frame1, 29, &fadeoutBlack_394::frame30);
}

void fadeoutBlack_394::frame1() {
    stop();
}

void fadeoutBlack_394::frame30() {}

}  // namespace longshot
