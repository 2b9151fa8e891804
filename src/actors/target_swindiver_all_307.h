#pragma once

#include "actors/ActorScripts.h"

namespace longshot {

// The diver on the tower. Frames: 1 "idle", 2 "react", 3 "death".
class target_swindiver_all_307 : public SpecialActor {
public:
    target_swindiver_all_307();

    void frame1();
};

}  // namespace longshot
