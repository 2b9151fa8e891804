#pragma once

#include <memory>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/NamedChild.h"
#include "platform/events/MouseEvent.h"
#include "shell/tutorials/TutorialGuide.h"

namespace longshot {

// The weapons-screen guide: points at the hub's rifle-shop button, then the
// upgrades button, a rifle part and the purchase button, one step per click.
// The screens' own buttons do the navigating; the guide only follows, takes
// no presses itself, and closes the overlay at its end, where it records
// that it has been seen. A screen reached before the guide pointed at its
// button starts that screen's step; away from its screens it hides.
class anim_tutorialGuide2_105 : public TutorialGuide {
public:
    anim_tutorialGuide2_105();

    void frame258();
    void frame273();
    void frame288();
    void frame289();
    void frame290();
    void frame291();
    void frame292();

    void nextTut(platform::MouseEvent& event);
    void nextTut2(platform::MouseEvent& event);
    void nextTut3(platform::MouseEvent& event);
    void nextTut4(platform::MouseEvent& event);
    void abortTut(platform::MouseEvent& event);

    platform::NamedChild<platform::MovieClip> anim_holder{this, "anim_holder"};
    platform::NamedChild<platform::MovieClip> hand_mc{this, "hand_mc"};

private:
    std::shared_ptr<platform::Sprite> noHits_;
};

}  // namespace longshot
