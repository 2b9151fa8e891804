#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// The garbage man's round: he waits on the step until the truck has stopped,
// hops off, throws two bags in, stays by the grinder while it runs, rides
// off at 1019. The kill label follows where he is.
class target_garbageman_idle_216 : public platform::MovieClip {
public:
    target_garbageman_idle_216();

    void frame1();
    void frame75();
    void frame188();
    void frame216();
    void frame444();
    void frame859();
    void frame1019();
};

}  // namespace longshot
