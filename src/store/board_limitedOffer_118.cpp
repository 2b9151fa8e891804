#include "store/board_limitedOffer_118.h"

#include "core/MainTimeline.h"
#include "platform/events/TimerEvent.h"
#include "platform/time/Timer.h"
#include "shell/playerBar_117.h"

namespace longshot {

using platform::Event;

board_limitedOffer_118::board_limitedOffer_118() {
    addFrameScript(0, &board_limitedOffer_118::frame1, 1, &board_limitedOffer_118::frame2);
}

board_limitedOffer_118::~board_limitedOffer_118() {
    if (iapCampaignTimeStringInterval) iapCampaignTimeStringInterval->stop();
}

void board_limitedOffer_118::frame1() { stop(); }

void board_limitedOffer_118::frame2() {
    if (iapCampaignTimeStringInterval) iapCampaignTimeStringInterval->stop();
    iapCampaignTimeStringInterval = std::make_shared<platform::Timer>(1000);
    iapCampaignTimeStringInterval->addEventListener(platform::TimerEvent::TIMER, this,
                                                    &board_limitedOffer_118::getTimeString);
    iapCampaignTimeStringInterval->start();
    addEventListener(Event::REMOVED_FROM_STAGE, this, &board_limitedOffer_118::cleanUpIcSaved);
    Event first(platform::TimerEvent::TIMER);
    getTimeString(first);
    stop();
}

void board_limitedOffer_118::getTimeString(Event&) {
    MainTimeline& root = MainTimeline::root();
    if (root.iap_campaign_active) {
        const std::string left = root.getTimeString(root.iap_campaign_currentTime);
        if (limitedOffer_time_txt) limitedOffer_time_txt->setText(left);
        if (limitedOffer_time_txt2) limitedOffer_time_txt2->setText(left);
        return;
    }
    // An ended board keeps its last text; the bar hides it.
    cleanUpIcSaved_function();
    if (auto* bar = dynamic_cast<playerBar_117*>(parent())) bar->update();
}

void board_limitedOffer_118::cleanUpIcSaved(Event&) { cleanUpIcSaved_function(); }

void board_limitedOffer_118::cleanUpIcSaved_function() {
    if (iapCampaignTimeStringInterval) {
        iapCampaignTimeStringInterval->stop();
        iapCampaignTimeStringInterval->removeEventListener(platform::TimerEvent::TIMER, this,
                                                           &board_limitedOffer_118::getTimeString);
    }
    removeEventListener(Event::REMOVED_FROM_STAGE, this, &board_limitedOffer_118::cleanUpIcSaved);
    MainTimeline::root().log("cleaned up ic saved");
}

}  // namespace longshot
