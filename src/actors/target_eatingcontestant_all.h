#pragma once

#include "actors/ActorScripts.h"
#include "platform/display/NamedChild.h"

namespace longshot {

// A contestant at the eating table. Frames: 1 "idle", 2 "react", 3 "death";
// each shows the contestant his instance name names (his hat frame).
class target_eatingcontestant_all : public SpecialActor {
public:
    target_eatingcontestant_all();

    void frame1();
    void frame2();
    void frame3();

    platform::NamedChild<platform::MovieClip> s{this, "s"};

    // `s.hat` to the frame labelled with his own name.
    void syncCharacter();
};

}  // namespace longshot
