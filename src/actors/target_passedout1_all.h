#pragma once

#include "actors/ActorScripts.h"

namespace longshot {

// A guest asleep on the deck. Frames: 1 "idle", 2 "react" (he stirs),
// 3 "death"; only frame 1 does anything: it registers him.
class target_passedout1_all : public SpecialActor {
public:
    target_passedout1_all();

    void frame1();
    void frame2();
    void frame3();
};

}  // namespace longshot
