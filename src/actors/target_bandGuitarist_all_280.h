#pragma once

#include "actors/ActorScripts.h"

namespace longshot {

// The band's guitarist. Frames: 1 "idle", 2 "react", 3 "death", 4 "death2".
class target_bandGuitarist_all_280 : public SpecialActor {
public:
    target_bandGuitarist_all_280();

    void frame1();
};

}  // namespace longshot
