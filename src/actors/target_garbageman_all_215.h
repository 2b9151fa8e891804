#pragma once

#include <memory>

#include "actors/ActorScripts.h"

namespace longshot {

// The garbage man riding his truck. Frames: 1 "idle" (his route), 2 "react",
// 3 "death1" (off the truck), 4 "death2" (into the grinder), 5 "death3" (in the
// street); his route sets the kill label to the one that fits where he is.
//
// His route walks him about inside its clip; a state clip shown after it
// starts where the route had taken him, not back on the truck's step.
class target_garbageman_all_215 : public SpecialActor {
public:
    target_garbageman_all_215();

    void frame1();
    // Frames 2 to 5: the new state clip takes the route's last offset.
    void carryOnFromTheRoute();

private:
    // The route clip, kept only until the next state has read its offset.
    std::shared_ptr<platform::DisplayObject> route_;
};

}  // namespace longshot
