/*
 * Runs a once-a-second countdown on a button, with the time left read from the root timeline, not
 * counted here. Entering frame 1 calls refreshButton, which goes either to show, adding the
 * listeners and the interval, or to cleanUp, which undoes both and hides the button. A tick that
 * finds no time left also ends in cleanUp.
 */
#include "shell/hub/btn_specialOffer_128.h"

#include "core/MainTimeline.h"
#include "platform/events/MouseEvent.h"
#include "platform/time/TimerFunctions.h"

namespace longshot {

btn_specialOffer_128::btn_specialOffer_128() { addFrameScript(0, &btn_specialOffer_128::frame1); }

// The interval calls back into this object, so it must not outlive it.
btn_specialOffer_128::~btn_specialOffer_128() { platform::clearInterval(mySpecialOfferTimer); }

void btn_specialOffer_128::frame1() {
    stop();
    refreshButton();
}

// 2, 5, 9 gives "2h 5m 9s" and 0, 5, 9 gives "5m 9s"; nothing is padded with zeros.
std::string btn_specialOffer_128::countdownText(int hours, int minutes, int seconds) {
    const std::string rest = std::to_string(minutes) + "m " + std::to_string(seconds) + "s";
    return hours > 0 ? std::to_string(hours) + "h " + rest : rest;
}

void btn_specialOffer_128::show(const std::string& text) {
    setVisible(true);
    if (time_txt) time_txt->setText(text);
    addEventListener(platform::MouseEvent::CLICK, this, &btn_specialOffer_128::goSpecialOffer);
    addEventListener(platform::Event::REMOVED_FROM_STAGE, this, &btn_specialOffer_128::onRemoved);
    // Stops the interval of an earlier show, whose id the next line overwrites.
    platform::clearInterval(mySpecialOfferTimer);
    // The member pointer is to a virtual method, so a derived button's own showTimeCount runs.
    mySpecialOfferTimer = platform::setInterval(this, &btn_specialOffer_128::showTimeCount, 1000);
}

void btn_specialOffer_128::refreshButton() {
    const MainTimeline& root = MainTimeline::root();
    if (root.specialOfferCurrentTime > 0)
        show(countdownText(root.specialOffer_hoursLeft, root.specialOffer_minLeft, root.specialOffer_secondsLeft));
    else
        cleanUp();
}

void btn_specialOffer_128::showTimeCount() {
    const MainTimeline& root = MainTimeline::root();
    if (time_txt)
        time_txt->setText(
            countdownText(root.specialOffer_hoursLeft, root.specialOffer_minLeft, root.specialOffer_secondsLeft));
    if (root.specialOfferCurrentTime <= 0) cleanUp();
}

void btn_specialOffer_128::goSpecialOffer(platform::Event&) {
    MainTimeline& root = MainTimeline::root();
    root.playSound("generalButtonTap");
    root.genericPopup("specialOffer", root.specialOfferCurrentTime);
}

void btn_specialOffer_128::onRemoved(platform::Event&) { cleanUp(); }

void btn_specialOffer_128::cleanUp() {
    removeEventListener(platform::MouseEvent::CLICK, this, &btn_specialOffer_128::goSpecialOffer);
    removeEventListener(platform::Event::REMOVED_FROM_STAGE, this, &btn_specialOffer_128::onRemoved);
    platform::clearInterval(mySpecialOfferTimer);
    mySpecialOfferTimer = 0;
    setVisible(false);
}

}  // namespace longshot
