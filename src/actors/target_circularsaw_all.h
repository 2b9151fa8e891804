#pragma once

#include "actors/ActorWithLooks.h"

namespace longshot {

// The woodworker at his saw. Frames: 1 "idle", 2 "react", 3 "death";
// frame 1 registers him in his trucker cap and white beard.
class target_circularsaw_all : public ActorWithLooks {
public:
    target_circularsaw_all();

    void frame1();
    void frame2();
    void frame3();
};

}  // namespace longshot
