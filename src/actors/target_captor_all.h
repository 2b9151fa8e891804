#pragma once

#include "actors/ActorWithLooks.h"

namespace longshot {

// The hostage taker. Frames: 1 "idle" registers him (his looks are drawn by
// the scene), 2 "react" (he executes the hostage) and 3 "death" show them.
class target_captor_all : public ActorWithLooks {
public:
    target_captor_all();

    void frame1();
    void frame2();
    void frame3();
};

}  // namespace longshot
