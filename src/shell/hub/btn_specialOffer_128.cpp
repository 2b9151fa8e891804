#include "shell/hub/btn_specialOffer_128.h"

#include "core/MainTimeline.h"

namespace longshot {

btn_specialOffer_128::btn_specialOffer_128() {
    addFrameScript(0, &btn_specialOffer_128::frame1);
    addEventListener(platform::Event::ADDED_TO_STAGE, this, &btn_specialOffer_128::onAdded);
    addEventListener(platform::Event::REMOVED_FROM_STAGE, this, &btn_specialOffer_128::onRemoved);
}

void btn_specialOffer_128::frame1() {
    stop();
    refreshButton();
}

void btn_specialOffer_128::refreshButton() {
    const int seconds = timeLeft();
    shownSeconds_ = seconds;
    if (seconds <= 0) {
        setVisible(false);
        return;
    }
    setVisible(true);
    if (time_txt) time_txt->setText(countdownText(seconds));
}

std::string btn_specialOffer_128::countdownText(int seconds) {
    const int h = seconds / 3600;
    const int m = (seconds % 3600) / 60;
    const int s = seconds % 60;
    return std::to_string(h) + "h " + std::to_string(m) + "m " + std::to_string(s) + "s";
}

int btn_specialOffer_128::timeLeft() const { return MainTimeline::root().specialOfferCurrentTime; }

void btn_specialOffer_128::onAdded(platform::Event&) {
    addEventListener(platform::Event::ENTER_FRAME, this, &btn_specialOffer_128::onEnterFrame);
}

void btn_specialOffer_128::onRemoved(platform::Event&) {
    removeEventListener(platform::Event::ENTER_FRAME, this, &btn_specialOffer_128::onEnterFrame);
}

// The one-second clock changes the time left; the button follows it.
void btn_specialOffer_128::onEnterFrame(platform::Event&) {
    if (timeLeft() != shownSeconds_) refreshButton();
}

}  // namespace longshot
