#include "store/iAP_ic_savedBanner_145.h"

#include "core/MainTimeline.h"
#include "platform/events/TimerEvent.h"
#include "platform/time/Timer.h"

namespace longshot {

using platform::Event;

iAP_ic_savedBanner_145::iAP_ic_savedBanner_145() {
    addFrameScript(0, &iAP_ic_savedBanner_145::frame1, 1, &iAP_ic_savedBanner_145::frameCampaign);
}

iAP_ic_savedBanner_145::~iAP_ic_savedBanner_145() {
    if (timer_) timer_->stop();
}

void iAP_ic_savedBanner_145::frame1() { stop(); }

void iAP_ic_savedBanner_145::frameCampaign() {
    if (timer_) timer_->stop();
    timer_ = std::make_shared<platform::Timer>(1000);
    timer_->addEventListener(platform::TimerEvent::TIMER, this, &iAP_ic_savedBanner_145::tick);
    timer_->start();
    addEventListener(Event::REMOVED_FROM_STAGE, this, &iAP_ic_savedBanner_145::onRemoved);
    Event first(platform::TimerEvent::TIMER);
    tick(first);
}

void iAP_ic_savedBanner_145::tick(Event&) {
    MainTimeline& root = MainTimeline::root();
    const std::string left = root.getTimeString(root.iap_campaign_currentTime);
    if (limitedOffer_time_txt) limitedOffer_time_txt->setText(left);
    if (limitedOffer_time_txt2) limitedOffer_time_txt2->setText(left);
    if (root.iap_campaign_active) return;
    cleanUp();
    gotoAndStop(1);
    if (auto* card = parent()) {
        if (auto* tag = card->getChildByName("ic_limitedOffer")) tag->setVisible(false);
        if (auto* glow = card->getChildByName("anim_highlighter")) glow->setVisible(false);
    }
}

void iAP_ic_savedBanner_145::onRemoved(Event&) { cleanUp(); }

void iAP_ic_savedBanner_145::cleanUp() {
    if (timer_) {
        timer_->stop();
        timer_->removeEventListener(platform::TimerEvent::TIMER, this, &iAP_ic_savedBanner_145::tick);
    }
    removeEventListener(Event::REMOVED_FROM_STAGE, this, &iAP_ic_savedBanner_145::onRemoved);
    MainTimeline::root().log("cleaned up ic saved");
}

}  // namespace longshot
