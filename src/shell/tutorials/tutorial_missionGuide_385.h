#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"
#include "platform/events/Event.h"

namespace longshot {

// The in-mission guide holder: frame 1 holds no guide; the labels "mission1",
// "distance1", "wind1" and "powerUps" each hold one guide, named `t`.
class tutorial_missionGuide_385 : public platform::MovieClip {
public:
    tutorial_missionGuide_385();

    void frame1();
    // Leaving the stage (the mission frame is left): the guide stops and
    // every tutorial text box goes.
    void tutorialRemoved(platform::Event& event);

    platform::NamedChild<platform::MovieClip> t{this, "t"};
};

}  // namespace longshot
