/*
 * Parks on frame 1; once played, frame 100 jumps to 2, skipping the stop on 1.
 */
#include "shell/symbols/utropstecken_mc_115.h"

namespace longshot {

utropstecken_mc_115::utropstecken_mc_115() {
    addFrameScript(0, &utropstecken_mc_115::frame1, 99, &utropstecken_mc_115::frame100);
}

void utropstecken_mc_115::frame1() {
    stop();
}

void utropstecken_mc_115::frame100() {
    gotoAndPlay(2);
}

}  // namespace longshot
