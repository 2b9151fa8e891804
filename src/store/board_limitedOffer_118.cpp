/*
 * Shows the time left while the campaign is active, and on the first tick after it ends cleans up
 * and asks the player bar to update.
 */
#include "store/board_limitedOffer_118.h"

#include "core/MainTimeline.h"
#include "shell/playerBar_117.h"

namespace longshot {

board_limitedOffer_118::board_limitedOffer_118() {
    addFrameScript(0, &board_limitedOffer_118::frame1, 1, &board_limitedOffer_118::frame2);
}

void board_limitedOffer_118::frame1() { stop(); }

void board_limitedOffer_118::frame2() {
    startCountdown();
    stop();
}

void board_limitedOffer_118::getTimeString() {
    if (MainTimeline::root().iap_campaign_active) {
        writeTimeLeft();
        return;
    }
    // An ended board keeps its last text; the bar hides it.
    cleanUpIcSaved_function();
    // With any other parent the board just stops ticking.
    if (auto* bar = dynamic_cast<playerBar_117*>(parent())) bar->update();
}

}  // namespace longshot
