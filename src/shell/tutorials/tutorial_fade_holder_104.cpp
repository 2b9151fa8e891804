/*
 * Halts the playhead at three rest frames; no script here moves it on, so playing to the next one
 * is up to the caller.
 */
#include "shell/tutorials/tutorial_fade_holder_104.h"

namespace longshot {

tutorial_fade_holder_104::tutorial_fade_holder_104() {
    addFrameScript(10, &tutorial_fade_holder_104::frame11, 21, &tutorial_fade_holder_104::frame22, 31,
                   &tutorial_fade_holder_104::frame32);
}

void tutorial_fade_holder_104::frame11() { stop(); }

void tutorial_fade_holder_104::frame22() { stop(); }

void tutorial_fade_holder_104::frame32() { stop(); }

}  // namespace longshot
