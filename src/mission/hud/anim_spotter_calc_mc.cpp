/*
 * Takes no pointer input, children included, and stops on frame 1 until played.
 */
#include "mission/hud/anim_spotter_calc_mc.h"

namespace longshot {

anim_spotter_calc_mc::anim_spotter_calc_mc() {
    mouseEnabled = false;
    mouseChildren = false;
    addFrameScript(0, &anim_spotter_calc_mc::frame1);
}

void anim_spotter_calc_mc::frame1() { stop(); }

}  // namespace longshot
