/*
 * Rests on frame 1 until played, then keeps pulsing through the jump at frame 40.
 */
#include "shell/symbols/btn_opportunityMission_178.h"

namespace longshot {

btn_opportunityMission_178::btn_opportunityMission_178() {
    addFrameScript(0, &btn_opportunityMission_178::frame1, 39, &btn_opportunityMission_178::frame40);
}

void btn_opportunityMission_178::frame1() {
    stop();
}

void btn_opportunityMission_178::frame40() {
    // Returning to 1 would run its stop() and end the pulse.
    gotoAndPlay(2);
}

}  // namespace longshot
