/*
 * Shows a line of text for a set time by moving its own playhead. fireSub stores the text and
 * starts the timer, frame3 copies the text into the field, and endSub jumps to the fade.
 */
#include "shell/cutscenes/subtitle_holder_434.h"

#include "platform/display/TextField.h"
#include "platform/time/TimerFunctions.h"

namespace longshot {

subtitle_holder_434::subtitle_holder_434() {
    addFrameScript(0, &subtitle_holder_434::frame1, 2, &subtitle_holder_434::frame3, 19,
                   &subtitle_holder_434::frame20);
}

void subtitle_holder_434::frame1() {
    stop();
    sub_txt = "";
}

void subtitle_holder_434::frame3() { sub_holder->child<platform::TextField>("txt").setText(sub_txt); }

void subtitle_holder_434::frame20() { stop(); }

void subtitle_holder_434::fireSub(const std::string& text, int durationMs) {
    sub_txt = text;
    platform::setTimeout(this, &subtitle_holder_434::endSub, durationMs);
    // Starting at 2 skips frame1, which would clear sub_txt.
    gotoAndPlay(2);
}

void subtitle_holder_434::endSub() { gotoAndPlay("fadeOut"); }

}  // namespace longshot
