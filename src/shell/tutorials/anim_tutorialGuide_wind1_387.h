#pragma once

#include "platform/events/TouchEvent.h"
#include "shell/tutorials/TutorialGuide.h"

namespace longshot {

// The wind guide: points at the wind and distance readings, switches on the
// spotter's bullseye and waits for a shot. Sets `firstWind`.
class anim_tutorialGuide_wind1_387 : public TutorialGuide {
public:
    anim_tutorialGuide_wind1_387();

    void frame1();
    void frame13();
    void frame241();
    void frame242();
    void frame249();
    void frame484();
    void frame492();
    void frame500();
    void frame645();
    void frame646();
    void frame671();
    void frame688();
    void frame689();

    void nextTut3(platform::TouchEvent& event);
};

}  // namespace longshot
