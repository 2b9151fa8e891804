#pragma once

#include "actors/ActorWithLooks.h"

namespace longshot {

// The girl at the shooting stall. Frames: 1 registration, 2 "idle", 3 "react",
// 4 "cheer", 5 "death".
class target_carnivalgirl_ALL_325 : public ActorWithLooks {
public:
    target_carnivalgirl_ALL_325();

    void frame1();
    void frame2();
    void frame3();
    void frame4();
    void frame5();

    bool realReacting = false;
};

}  // namespace longshot
