#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// A can knocked down: its clang, and unless the pair is fleeing the shooter
// fires again and the girl cheers, both calm again.
class target_carnivalcan_death_317 : public platform::MovieClip {
public:
    target_carnivalcan_death_317();

    void frame2();
    void frame45();
};

}  // namespace longshot
