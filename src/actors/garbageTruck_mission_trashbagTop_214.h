#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// The second bag: thrown in, it lands in the hopper at 26.
class garbageTruck_mission_trashbagTop_214 : public platform::MovieClip {
public:
    garbageTruck_mission_trashbagTop_214();

    void frame1();
    void frame26();
};

}  // namespace longshot
