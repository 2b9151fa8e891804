#pragma once

#include "actors/ActorWithLooks.h"

namespace longshot {

// The hot-dog seller behind his stand. Frames: 1 "idle", 2 "react", 3 "death"; frame 1
// registers the actor and dresses it ("hotdog", "default").
class target_hotdog_all_338 : public ActorWithLooks {
public:
    target_hotdog_all_338();

    void frame1();
    void frame2();
    void frame3();
};

}  // namespace longshot
