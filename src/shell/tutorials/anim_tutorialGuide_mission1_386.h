#pragma once

#include "platform/events/TouchEvent.h"
#include "shell/tutorials/TutorialGuide.h"

namespace longshot {

// The first-mission guide: aim (a touch anywhere), zoom (a touch on the
// wheel), then fire (a touch on the fire button) while the target marker
// shows. Sets no flag: the first mission's scene does when it is won. When
// the target is down, by any shot at any step, it ends at once: its text
// and the marker go.
class anim_tutorialGuide_mission1_386 : public TutorialGuide {
public:
    anim_tutorialGuide_mission1_386();

    void frame1();
    void frame13();
    void frame130();
    void frame131();
    void frame152();
    void frame172();
    void frame271();
    void frame272();
    void frame297();
    void frame314();
    void frame315();

    void nextTut(platform::TouchEvent& event);
    void nextTut2(platform::TouchEvent& event);
    void nextTut3(platform::TouchEvent& event);

protected:
    void follow() override;
};

}  // namespace longshot
