/*
 * Animates the nested in_btn clip in answer to the mouse. Each of the three frames attaches the
 * press handler, and a press then attaches the release handlers, which remove themselves once
 * used.
 */
#include "shell/symbols/btn_standard_8.h"

namespace longshot {

btn_standard_8::btn_standard_8() {
    addFrameScript(0, &btn_standard_8::frame1, 1, &btn_standard_8::frame2, 2, &btn_standard_8::frame3);
}

void btn_standard_8::frame1() {
    stop();
    in_btn->addEventListener(platform::MouseEvent::MOUSE_DOWN, this, &btn_standard_8::btnPressed);
}

void btn_standard_8::frame2() {
    in_btn->addEventListener(platform::MouseEvent::MOUSE_DOWN, this, &btn_standard_8::btnPressed);
}

void btn_standard_8::frame3() {
    in_btn->addEventListener(platform::MouseEvent::MOUSE_DOWN, this, &btn_standard_8::btnPressed);
}

void btn_standard_8::btnPressed(platform::MouseEvent&) {
    in_btn->gotoAndPlay(2);
    // Leaving the button counts as a release, so a finger dragged off does not leave the face
    // pressed.
    in_btn->addEventListener(platform::MouseEvent::MOUSE_OUT, this, &btn_standard_8::btnUp);
    in_btn->addEventListener(platform::MouseEvent::MOUSE_UP, this, &btn_standard_8::btnUp);
}

void btn_standard_8::btnUp(platform::MouseEvent&) {
    in_btn->gotoAndPlay("up");
    // Whichever event comes first removes both listeners, so leaving and then releasing plays "up"
    // once per press.
    in_btn->removeEventListener(platform::MouseEvent::MOUSE_OUT, this, &btn_standard_8::btnUp);
    in_btn->removeEventListener(platform::MouseEvent::MOUSE_UP, this, &btn_standard_8::btnUp);
}

}  // namespace longshot
