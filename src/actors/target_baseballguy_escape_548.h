#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// The batter runs out of the cage; frame 88 marks the record "T1" escaped.
class target_baseballguy_escape_548 : public platform::MovieClip {
public:
    target_baseballguy_escape_548();

    void frame88();
};

}  // namespace longshot
