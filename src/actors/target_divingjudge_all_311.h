#pragma once

#include "actors/ActorScripts.h"
#include "core/NaN.h"
#include "platform/display/NamedChild.h"

namespace longshot {

// A judge at the judges' table. Frames: 1 "idle", 2 "react", 3 "death";
// the idle and the panic start at random frames.
class target_divingjudge_all_311 : public SpecialActor {
public:
    target_divingjudge_all_311();

    void frame1();
    void frame2();

    platform::NamedChild<platform::MovieClip> s{this, "s"};
    double randomNr1 = NaN;
    double randomNr = NaN;
};

}  // namespace longshot
