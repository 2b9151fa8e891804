/*
 * Reuses the first offer button's show, cleanUp and timer, but reads the second offer's clock and
 * places itself by the first button. Both refreshButton and showTimeCount end by setting the
 * position.
 */
#include "shell/hub/btn_specialOffer2_129.h"

#include "core/MainTimeline.h"

namespace longshot {

namespace {

constexpr double kOfferButtonGap = 111;

std::string offer2Countdown(const MainTimeline& root) {
    return btn_specialOffer_128::countdownText(root.specialOffer2_hoursLeft, root.specialOffer2_minLeft,
                                               root.specialOffer2_secondsLeft);
}

}  // namespace

void btn_specialOffer2_129::refreshButton() {
    MainTimeline& root = MainTimeline::root();
    root.log("specialOffer2_btn refreshButton");
    // The clock and the ended flag must both agree before the button is shown.
    if (root.specialOffer2CurrentTime > 0 && !root.specialOffer2Ended) show(offer2Countdown(root));
    else cleanUp();
    followFirstButton();
}

void btn_specialOffer2_129::showTimeCount() {
    const MainTimeline& root = MainTimeline::root();
    if (time_txt) time_txt->setText(offer2Countdown(root));
    if (root.specialOffer2Ended) cleanUp();
    // Repeated on each tick, so the button moves over once offer 1 runs out.
    followFirstButton();
}

void btn_specialOffer2_129::followFirstButton() {
    const MainTimeline& root = MainTimeline::root();
    const auto* first = root.specialOffer_btn.get();
    if (!first) return;
    // With the first button at x 200, this one stands at 311 while offer 1 runs, else at 200.
    setX(root.specialOfferCurrentTime > 0 ? first->x() + kOfferButtonGap : first->x());
}

void btn_specialOffer2_129::goSpecialOffer(platform::Event&) {
    MainTimeline& root = MainTimeline::root();
    root.playSound("generalButtonTap");
    root.genericPopup("specialOffer2", 0);
}

}  // namespace longshot
