/*
 * Runs a once-a-second countdown for a subclass that decides in getTimeString what a tick does.
 * startCountdown sets up the timer and listeners and forces a first tick; later ticks arrive
 * through onTick. The subclass calls writeTimeLeft to show the time and cleanUpIcSaved_function to
 * end it, and removal from the stage ends it the same way.
 */
#include "store/StoreCampaignCountdown.h"

#include "core/MainTimeline.h"
#include "platform/events/TimerEvent.h"
#include "platform/time/Timer.h"

namespace longshot {

using platform::Event;

StoreCampaignCountdown::~StoreCampaignCountdown() {
    if (iapCampaignTimeStringInterval) iapCampaignTimeStringInterval->stop();
}

void StoreCampaignCountdown::startCountdown() {
    // Entering the frame again must not leave an earlier timer ticking beside the new one.
    if (iapCampaignTimeStringInterval) iapCampaignTimeStringInterval->stop();
    iapCampaignTimeStringInterval = std::make_shared<platform::Timer>(1000);
    iapCampaignTimeStringInterval->addEventListener(platform::TimerEvent::TIMER, this,
                                                    &StoreCampaignCountdown::onTick);
    iapCampaignTimeStringInterval->start();
    addEventListener(Event::REMOVED_FROM_STAGE, this, &StoreCampaignCountdown::cleanUpIcSaved);
    // This first call comes last because an override may find the campaign over and clean up at
    // once, which needs the timer and both listeners in place.
    getTimeString();
}

void StoreCampaignCountdown::onTick(Event&) { getTimeString(); }

void StoreCampaignCountdown::writeTimeLeft() {
    MainTimeline& root = MainTimeline::root();
    const std::string left = root.getTimeString(root.iap_campaign_currentTime);
    if (limitedOffer_time_txt) limitedOffer_time_txt->setText(left);
    if (limitedOffer_time_txt2) limitedOffer_time_txt2->setText(left);
}

void StoreCampaignCountdown::cleanUpIcSaved(Event&) { cleanUpIcSaved_function(); }

void StoreCampaignCountdown::cleanUpIcSaved_function() {
    if (iapCampaignTimeStringInterval) {
        iapCampaignTimeStringInterval->stop();
        iapCampaignTimeStringInterval->removeEventListener(platform::TimerEvent::TIMER, this,
                                                           &StoreCampaignCountdown::onTick);
    }
    removeEventListener(Event::REMOVED_FROM_STAGE, this, &StoreCampaignCountdown::cleanUpIcSaved);
    MainTimeline::root().log("cleaned up ic saved");
}

}  // namespace longshot
