#pragma once

#include "actors/ActorScripts.h"

namespace longshot {

// The barbecue chef. Frames: 1 "idle", 2 "react", 3 "death", 4 "death2".
class target_bbqchef_all : public SpecialActor {
public:
    target_bbqchef_all();

    void frame1();
    void frame2();
    void frame3();
    void frame4();
};

}  // namespace longshot
