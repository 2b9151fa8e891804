/*
 * Parks the popup on its stopped frames, and on closing cleans the content up first, then plays
 * the sound and jumps back to frame 1.
 */
#include "popups/bonusPopupHolder_414.h"

#include "core/MainTimeline.h"

namespace longshot {

bonusPopupHolder_414::bonusPopupHolder_414() {
    // Script indexes count from 0 while frames count from 1, so index 9 runs on frame 10.
    addFrameScript(0, &bonusPopupHolder_414::frame1, 1, &bonusPopupHolder_414::frame2, 9,
                   &bonusPopupHolder_414::frame10);
}

void bonusPopupHolder_414::frame1() { stop(); }

void bonusPopupHolder_414::frame2() { bonusPopupContent->gotoAndStop(bonusContent); }

void bonusPopupHolder_414::frame10() { stop(); }

void bonusPopupHolder_414::closeThisWindowFunction() {
    if (bonusPopupContent) bonusPopupContent->cleanUpPopup();
    MainTimeline::root().playSound("generalBackButton");
    gotoAndStop(1);
}

}  // namespace longshot
