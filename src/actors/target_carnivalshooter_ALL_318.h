#pragma once

#include "actors/ActorWithLooks.h"

namespace longshot {

// The man shooting at the stall's cans. Frames: 1 registration, 2 "idle",
// 3 "react", 4 "shoot", 5 "death".
class target_carnivalshooter_ALL_318 : public ActorWithLooks {
public:
    target_carnivalshooter_ALL_318();

    void frame1();
    void frame2();
    void frame3();
    void frame4();
    void frame5();

    bool realReacting = false;
};

}  // namespace longshot
