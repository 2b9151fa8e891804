#pragma once

#include "actors/ActorScripts.h"

namespace longshot {

// The contest's host at his microphone. Frames: 1 "idle", 2 "react",
// 3 "death", 4 "death2" (a witness dead by accident shows his death).
class target_host_all : public SpecialActor {
public:
    target_host_all();

    void frame1();
};

}  // namespace longshot
