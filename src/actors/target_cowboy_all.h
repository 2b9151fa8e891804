#pragma once

#include "actors/ActorScripts.h"

namespace longshot {

// The actor in his cowboy costume. Frames: 1 "idle", 2 "react", 3 "death".
class target_cowboy_all : public SpecialActor {
public:
    target_cowboy_all();

    void frame1();
};

}  // namespace longshot
