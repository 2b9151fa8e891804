#pragma once

#include "actors/ActorWithLooks.h"

namespace longshot {

// The man with his coffee on the balcony. Frames: 1 "idle", 2 "react",
// 3 "death"; frame 1 registers him with his smiling moustache.
class target_balconycofee_all : public ActorWithLooks {
public:
    target_balconycofee_all();

    void frame1();
    void frame2();
    void frame3();
};

}  // namespace longshot
