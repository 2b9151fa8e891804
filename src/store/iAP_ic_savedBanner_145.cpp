#include "store/iAP_ic_savedBanner_145.h"

#include "core/MainTimeline.h"

namespace longshot {

iAP_ic_savedBanner_145::iAP_ic_savedBanner_145() {
    addFrameScript(0, &iAP_ic_savedBanner_145::frame1, 1, &iAP_ic_savedBanner_145::frameCampaign);
}

void iAP_ic_savedBanner_145::frame1() { stop(); }

void iAP_ic_savedBanner_145::frameCampaign() { startCountdown(); }

// The ribbon writes the time on every tick; at the campaign's end it goes
// back to the badge and takes the card's campaign marks away.
void iAP_ic_savedBanner_145::getTimeString() {
    writeTimeLeft();
    if (MainTimeline::root().iap_campaign_active) return;
    cleanUpIcSaved_function();
    gotoAndStop(1);
    if (auto* card = parent()) {
        if (auto* tag = card->getChildByName("ic_limitedOffer")) tag->setVisible(false);
        if (auto* glow = card->getChildByName("anim_highlighter")) glow->setVisible(false);
    }
}

}  // namespace longshot
