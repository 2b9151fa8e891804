#pragma once

#include "actors/ActorScripts.h"

namespace longshot {

// The boom operator of the film crew. Frames: 1 "idle", 2 "react", 3 "death".
class target_boomguy_all : public SpecialActor {
public:
    target_boomguy_all();

    void frame1();
};

}  // namespace longshot
