#pragma once

#include "actors/ActorScripts.h"

namespace longshot {

// The second guest asleep on the deck, as the first.
class target_passedout2_all : public SpecialActor {
public:
    target_passedout2_all();

    void frame1();
    void frame2();
    void frame3();
};

}  // namespace longshot
