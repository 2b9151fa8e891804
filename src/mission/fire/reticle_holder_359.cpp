/*
 * Shuts itself and its children off from the pointer and stops on frame 1.
 */
#include "mission/fire/reticle_holder_359.h"

namespace longshot {

reticle_holder_359::reticle_holder_359() {
    mouseEnabled = false;
    mouseChildren = false;
    addFrameScript(0, &reticle_holder_359::frame1);
}

void reticle_holder_359::frame1() { stop(); }

}  // namespace longshot
