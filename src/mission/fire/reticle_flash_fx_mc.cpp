/*
 * Stops on frame 1; once played past it, frame 6 (index 5) sends it back there.
 */
#include "mission/fire/reticle_flash_fx_mc.h"

namespace longshot {

reticle_flash_fx_mc::reticle_flash_fx_mc() {
    addFrameScript(0, &reticle_flash_fx_mc::frame1, 5, &reticle_flash_fx_mc::frame6);
}

void reticle_flash_fx_mc::frame1() {
    stop();
}

void reticle_flash_fx_mc::frame6() {
    gotoAndStop(1);
}

}  // namespace longshot
