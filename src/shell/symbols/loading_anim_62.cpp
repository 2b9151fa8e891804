/*
 * On its first frame, sends four child clips to staggered frames: 1, 5, 10 and 15.
 */
#include "shell/symbols/loading_anim_62.h"

namespace longshot {

loading_anim_62::loading_anim_62() {
    addFrameScript(0, &loading_anim_62::frame1);
}

void loading_anim_62::frame1() {
    b1->gotoAndPlay(1);
    b2->gotoAndPlay(5);
    b3->gotoAndPlay(10);
    b4->gotoAndPlay(15);
}

}  // namespace longshot
