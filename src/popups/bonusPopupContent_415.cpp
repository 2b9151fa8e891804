#include "popups/bonusPopupContent_415.h"

#include "core/MainTimeline.h"
#include "platform/events/MouseEvent.h"
#include "popups/bonusPopupHolder_414.h"

namespace longshot {

bonusPopupContent_415::bonusPopupContent_415() {
    cleanUpPopup = [] { MainTimeline::root().log("cleanUpFunction untouched"); };
    addFrameScript(0, &bonusPopupContent_415::frame1, 1, &bonusPopupContent_415::chestFrame, 2,
                   &bonusPopupContent_415::chestFrame);
}

void bonusPopupContent_415::frame1() {
    stop();
    cleanUpPopup = [] { MainTimeline::root().log("cleanUpFunction untouched"); };
}

void bonusPopupContent_415::chestFrame() {
    stop();
    if (close_btn) close_btn->addEventListener(platform::MouseEvent::CLICK, this, &bonusPopupContent_415::closeAction);
}

void bonusPopupContent_415::closeAction(platform::Event&) {
    MainTimeline::root().setCrashTags("bonusPopup: " + currentFrameLabel().value_or("") + " - close");
    if (auto* holder = dynamic_cast<bonusPopupHolder_414*>(parent())) holder->closeThisWindowFunction();
}

}  // namespace longshot
