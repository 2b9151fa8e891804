/*
 * Ignores the pointer, children included, and stops on frame 1 until played.
 */
#include "mission/hud/playerHit_anim_mc.h"

namespace longshot {

playerHit_anim_mc::playerHit_anim_mc() {
    mouseEnabled = false;
    mouseChildren = false;
    addFrameScript(0, &playerHit_anim_mc::frame1);
}

void playerHit_anim_mc::frame1() { stop(); }

}  // namespace longshot
