#pragma once

#include "actors/ActorWithLooks.h"

namespace longshot {

// The hostage. Frames: 1 "idle" registers her (her looks are drawn by the
// scene), 2 "react" (she ducks), 3 "death2" (executed by the captor) and
// 4 "death" show them.
class target_hostage_all : public ActorWithLooks {
public:
    target_hostage_all();

    void frame1();
    void frame2();
    void frame3();
    void frame4();
};

}  // namespace longshot
