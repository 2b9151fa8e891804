#pragma once

#include "actors/ActorScripts.h"

namespace longshot {

// The band's bass player. Frames: 1 "idle", 2 "react", 3 "death", 4 "death2".
class target_bandBass_all_275 : public SpecialActor {
public:
    target_bandBass_all_275();

    void frame1();
};

}  // namespace longshot
