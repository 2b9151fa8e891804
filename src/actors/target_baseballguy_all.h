#pragma once

#include "actors/ActorScripts.h"
#include "platform/display/NamedChild.h"

namespace longshot {

// The batter in his cage, the ball machine `ballshooter` facing him. Frames:
// 1 "idle", 2 "react", 3 "death", 4 "death2" (the machine's light goes out).
class target_baseballguy_all : public SpecialActor {
public:
    target_baseballguy_all();

    void frame1();
    void frame2();
    void frame3();
    void frame4();

    platform::NamedChild<platform::MovieClip> ballshooter{this, "ballshooter"};
};

}  // namespace longshot
