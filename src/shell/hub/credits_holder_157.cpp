/*
 * Opens and closes an overlay by its frames: frame2 stops and listens for the close button, and
 * close undoes that and returns to frame 1.
 */
#include "shell/hub/credits_holder_157.h"

#include "core/MainTimeline.h"
#include "platform/events/MouseEvent.h"

namespace longshot {

credits_holder_157::credits_holder_157() {
    addFrameScript(0, &credits_holder_157::frame1, 1, &credits_holder_157::frame2);
}

void credits_holder_157::frame1() { stop(); }

void credits_holder_157::frame2() {
    stop();
    if (btn_close) btn_close->addEventListener(platform::MouseEvent::CLICK, this, &credits_holder_157::close);
}

void credits_holder_157::close(platform::Event&) {
    // Removed before leaving frame 2, as entering it again adds the listener anew.
    if (btn_close) btn_close->removeEventListener(platform::MouseEvent::CLICK, this, &credits_holder_157::close);
    MainTimeline::root().playSound("generalBackButton");
    gotoAndStop(1);
}

}  // namespace longshot
