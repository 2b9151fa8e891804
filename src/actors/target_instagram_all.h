#pragma once

#include "actors/ActorWithLooks.h"

namespace longshot {

// The cafe poser. Frames: 1 "idle", 2 "react", 3 "death"; frame 1
// registers the actor and dresses it ("ponyBlonde", "thot").
class target_instagram_all : public ActorWithLooks {
public:
    target_instagram_all();

    void frame1();
    void frame2();
    void frame3();
};

}  // namespace longshot
