#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"

namespace longshot {

// The objective card: one frame per objective id; the frame "generic"
// dresses a portrait in the mission's hat and face, and turns its notes to
// the mission's own lines where the notes have a frame for the mission.
class ui_missionObjective_370 : public platform::MovieClip {
public:
    ui_missionObjective_370();

    void frame1();
    void frame2();
    // Put in place of the looks clips' own frame scripts.
    void disableAllAS();

    int i = 0;
    int i2 = 0;

    platform::NamedChild<platform::MovieClip> hat{this, "hat"};
    platform::NamedChild<platform::MovieClip> face{this, "face"};
    platform::NamedChild<platform::MovieClip> notes{this, "notes"};
};

}  // namespace longshot
