/*
 * Stops on frame 1, so it stays there until told to move.
 */
#include "shell/hub/newspaper_popup_425.h"

namespace longshot {

newspaper_popup_425::newspaper_popup_425() {
    addFrameScript(0, &newspaper_popup_425::frame1);
}

void newspaper_popup_425::frame1() { stop(); }

}  // namespace longshot
