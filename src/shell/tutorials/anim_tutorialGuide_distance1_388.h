#pragma once

#include "platform/events/TouchEvent.h"
#include "shell/tutorials/TutorialGuide.h"

namespace longshot {

// The distance guide: points at the distance reading, switches on the
// spotter's bullseye and waits for a shot. Sets `firstDistance`.
class anim_tutorialGuide_distance1_388 : public TutorialGuide {
public:
    anim_tutorialGuide_distance1_388();

    void frame1();
    void frame13();
    void frame175();
    void frame176();
    void frame183();
    void frame489();
    void frame497();
    void frame505();
    void frame518();
    void frame519();

    void nextTut3(platform::TouchEvent& event);
};

}  // namespace longshot
