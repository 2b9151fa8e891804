#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"

namespace longshot {

// The mission's title card: a random background picture, then from the
// label "title" the mission's title, played once up to frame 118, where the
// card hides itself.
class holder_preloaderScreen_391 : public platform::MovieClip {
public:
    holder_preloaderScreen_391();

    void frame1();
    void frame2();
    void frame118();


    // The background frame drawn, 1 to the holder's frame count.
    double randomFrameNr = 0;

    platform::NamedChild<platform::MovieClip> preloader_bg_holder{this, "preloader_bg_holder"};
    platform::NamedChild<platform::MovieClip> title_mc{this, "title_mc"};

private:
    void drawBackground();
};

}  // namespace longshot
