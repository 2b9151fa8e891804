#pragma once

#include "actors/ActorScripts.h"

namespace longshot {

// The garbage man riding his truck. Frames: 1 "idle" (his route), 2 "react",
// 3 "death1" (off the truck), 4 "death2" (into the grinder), 5 "death3" (in the
// street); his route sets the kill label to the one that fits where he is.
class target_garbageman_all_215 : public SpecialActor {
public:
    target_garbageman_all_215();

    void frame1();
};

}  // namespace longshot
