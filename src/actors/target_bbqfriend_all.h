#pragma once

#include "actors/ActorScripts.h"

namespace longshot {

// The chef's friend at the barbecue, with the same frames.
class target_bbqfriend_all : public SpecialActor {
public:
    target_bbqfriend_all();

    void frame1();
    void frame2();
    void frame3();
    void frame4();
};

}  // namespace longshot
