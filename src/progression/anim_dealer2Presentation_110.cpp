/*
 * Stops the clip at frame 369 through a script registered at index 368, as script indices count
 * from zero.
 */
#include "progression/anim_dealer2Presentation_110.h"

namespace longshot {

anim_dealer2Presentation_110::anim_dealer2Presentation_110() {
    mouseEnabled = false;
    mouseChildren = false;
    addFrameScript(368, &anim_dealer2Presentation_110::frame369);
}

void anim_dealer2Presentation_110::frame369() { stop(); }

}  // namespace longshot
