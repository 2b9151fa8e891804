#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"
#include "platform/events/MouseEvent.h"
#include "shell/tutorials/TutorialGuide.h"

namespace longshot {

// The city-map guide: points a new player at the hub's city-map button, takes
// the game to the map when it is pressed, then points at the first dealer and
// records the visit when that is pressed. Its art takes no input. It follows
// the player: a map opened another way (or before the intro ends) goes
// straight to the first dealer, and the map left by its back arrow goes back
// to the city-map button.
class anim_tutorialGuide1_98 : public TutorialGuide {
public:
    anim_tutorialGuide1_98();

    void frame15();
    void frame30();
    void frame398();
    void frame405();
    void frame416();
    void frame426();
    void frame427();
    void frame440();
    void frame474();
    void frame485();

    void cityTutStart(platform::MouseEvent& event);
    void nextTut(platform::MouseEvent& event);

    platform::NamedChild<platform::MovieClip> anim_holder{this, "anim_holder"};
    platform::NamedChild<platform::MovieClip> tut_fade{this, "tut_fade"};

private:
    // Listens for a press on the main timeline's control `name` while the
    // player is where the step is shown; a missing control is logged and
    // nothing is registered.
    template <class E>
    void listenOnControl(const char* name, void (anim_tutorialGuide1_98::*handler)(E&));
    void waitForCityMapButton();
};

}  // namespace longshot
