#pragma once

#include "actors/ActorWithLooks.h"

namespace longshot {

// The spray-paint thug. Frames: 1 "idle", 2 "react", 3 "death"; frame 1
// registers him, hooded, with his evil look.
class target_thugspraypaint_all_300 : public ActorWithLooks {
public:
    target_thugspraypaint_all_300();

    void frame1();
    void frame2();
    void frame3();
};

}  // namespace longshot
