/*
 * Holds the playhead on each of its three frames; frames 2 and 3 also listen for the close button,
 * which leads back to frame 1.
 */
#include "shell/hub/screen_iAP_136.h"

#include "core/MainTimeline.h"
#include "platform/events/MouseEvent.h"

namespace longshot {

screen_iAP_136::screen_iAP_136() {
    // Frame 3 shares frame2's script, so both pages stop and can be closed.
    addFrameScript(0, &screen_iAP_136::frame1, 1, &screen_iAP_136::frame2, 2, &screen_iAP_136::frame2);
}

void screen_iAP_136::frame1() { stop(); }

void screen_iAP_136::frame2() {
    stop();
    if (btn_close) btn_close->addEventListener(platform::MouseEvent::CLICK, this, &screen_iAP_136::close);
}

void screen_iAP_136::close(platform::Event&) {
    if (btn_close) btn_close->removeEventListener(platform::MouseEvent::CLICK, this, &screen_iAP_136::close);
    MainTimeline::root().playSound("generalBackButton");
    gotoAndStop(1);
}

}  // namespace longshot
