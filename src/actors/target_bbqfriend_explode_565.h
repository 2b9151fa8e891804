#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// The friend caught by the explosion; at 82 the record "T2" is dead by
// accident.
class target_bbqfriend_explode_565 : public platform::MovieClip {
public:
    target_bbqfriend_explode_565();

    void frame82();
};

}  // namespace longshot
