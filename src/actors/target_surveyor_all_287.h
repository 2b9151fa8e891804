#pragma once

#include "actors/ActorScripts.h"

namespace longshot {

// The surveyor under the crane's wrecking ball. Frames: 1 "idle", 2 "react",
// 3 "death", 4 "death2" (the wrecking ball).
class target_surveyor_all_287 : public SpecialActor {
public:
    target_surveyor_all_287();

    void frame1();
};

}  // namespace longshot
