#pragma once

#include "actors/ActorScripts.h"

namespace longshot {

// The band's drummer. Frames: 1 "idle", 2 "react", 3 "death", 4 "death2".
class target_bandDrummer_all_270 : public SpecialActor {
public:
    target_bandDrummer_all_270();

    void frame1();
};

}  // namespace longshot
