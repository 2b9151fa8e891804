#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"
#include "platform/display/TextField.h"

namespace longshot {

// A hostage-mission button: rests on 1, played from 2 it pulses on 2..40.
class btn_opportunityMission_178 : public platform::MovieClip {
public:
    btn_opportunityMission_178();

    void frame1();
    void frame40();

    platform::NamedChild<platform::TextField> time_txt{this, "time_txt"};
};

}  // namespace longshot
