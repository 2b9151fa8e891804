#include "popups/genericPopupContent_6.h"

#include "core/MainTimeline.h"

namespace longshot {

genericPopupContent_6::genericPopupContent_6() {
    addFrameScript(0, &genericPopupContent_6::frame1, 1, &genericPopupContent_6::frameAcceptTOFPP);
}

void genericPopupContent_6::frame1() {
    stop();
    cleanUpPopup = [] { MainTimeline::root().log("cleanUpFunction untouched"); };
}

void genericPopupContent_6::frameAcceptTOFPP() {
    stop();
    confirm_btn->addEventListener(platform::MouseEvent::CLICK, this, &genericPopupContent_6::acceptTOFPP);
    cleanUpPopup = [this] {
        MainTimeline::root().setCrashTags("popup: acceptTOFPP - cleanUpPopup");
        if (confirm_btn)
            confirm_btn->removeEventListener(platform::MouseEvent::CLICK, this, &genericPopupContent_6::acceptTOFPP);
    };
}

void genericPopupContent_6::acceptTOFPP(platform::MouseEvent&) {
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags("popup: acceptTOFPP - acceptTOFPP");
    if (cleanUpPopup) cleanUpPopup();
    root.termsAndppAccepted = true;
    root.gotoAndPlay(2, root.currentScene().name);
    if (auto* holder = dynamic_cast<platform::MovieClip*>(parent())) holder->gotoAndStop(1);
}

}  // namespace longshot
