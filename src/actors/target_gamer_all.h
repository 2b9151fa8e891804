#pragma once

#include "actors/ActorWithLooks.h"

namespace longshot {

// The game streamer at his desk. Frames: 1 "idle", 2 "react", 3 "death";
// frame 1 registers him with his headset and gamer look.
class target_gamer_all : public ActorWithLooks {
public:
    target_gamer_all();

    void frame1();
    void frame2();
    void frame3();
};

}  // namespace longshot
