#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"
#include "platform/events/TouchEvent.h"
#include "shell/tutorials/TutorialGuide.h"

namespace longshot {

// The power-up guide: presents the three power-ups, sets `powerUps` and
// refills the first one the player touches to its cap, once.
class anim_tutorialGuide_powerups_389 : public TutorialGuide {
public:
    anim_tutorialGuide_powerups_389();

    void frame1();
    void frame13();
    void frame175();
    void frame176();
    void frame183();
    void frame351();

    void tryFreePowerUp(platform::TouchEvent& event);

    // Hands pointing at the power-up buttons.
    platform::NamedChild<platform::MovieClip> hand1{this, "hand1"};
    platform::NamedChild<platform::MovieClip> hand2{this, "hand2"};
    platform::NamedChild<platform::MovieClip> hand3{this, "hand3"};
};

}  // namespace longshot
