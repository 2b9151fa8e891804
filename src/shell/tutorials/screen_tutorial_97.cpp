#include "shell/tutorials/screen_tutorial_97.h"

namespace longshot {

screen_tutorial_97::screen_tutorial_97() {
    // The guides and presentations on the overlay only show: every press
    // reaches the hub or the map below.
    mouseEnabled = false;
    mouseChildren = false;
    addFrameScript(0, &screen_tutorial_97::frame1, 1, &screen_tutorial_97::frame2, 2, &screen_tutorial_97::frame3, 3,
                   &screen_tutorial_97::frame4, 4, &screen_tutorial_97::frame5);
}

void screen_tutorial_97::frame1() { stop(); }

void screen_tutorial_97::frame2() { stop(); }

void screen_tutorial_97::frame3() { stop(); }

void screen_tutorial_97::frame4() { stop(); }

void screen_tutorial_97::frame5() { stop(); }

}  // namespace longshot
