#pragma once

#include "actors/ActorScripts.h"

namespace longshot {

// The jetpack man hovering over the water. Frames: 1 "idle", 2 "react",
// 3 "death", 4 "death2" (the jetpack hit).
class target_jetpack_all : public SpecialActor {
public:
    target_jetpack_all();

    void frame1();
};

}  // namespace longshot
