/*
 * Waits on frame 1 until played, then loops without passing through the resting frame again.
 */
#include "shell/symbols/citymap_stadiumflashes_166.h"

namespace longshot {

citymap_stadiumflashes_166::citymap_stadiumflashes_166() {
    addFrameScript(0, &citymap_stadiumflashes_166::frame1, 146, &citymap_stadiumflashes_166::frame147);
}

void citymap_stadiumflashes_166::frame1() {
    stop();
}

void citymap_stadiumflashes_166::frame147() {
    // Frame 1 would stop the clip, so the loop restarts at 2.
    gotoAndPlay(2);
}

}  // namespace longshot
