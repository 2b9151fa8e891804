#pragma once

#include "actors/ActorScripts.h"

namespace longshot {

// The painter in his loft. Frames: 1 "idle", 2 "react", 3 "death";
// frame 1 registers him.
class target_artist_all : public SpecialActor {
public:
    target_artist_all();

    void frame1();
};

}  // namespace longshot
