#pragma once

#include "actors/ActorScripts.h"

namespace longshot {

// A can on the stall's shelf. Frames: 1 standing, 2 "react" (standing),
// 3 "death" (it falls).
class target_carnivalcan_all_315 : public SpecialActor {
public:
    target_carnivalcan_all_315();

    void frame1();
    void frame3();
};

}  // namespace longshot
