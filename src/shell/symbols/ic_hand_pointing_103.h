#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// A pointing hand; touches pass through it.
class ic_hand_pointing_103 : public platform::MovieClip {
public:
    ic_hand_pointing_103();

    void frame1();
};

}  // namespace longshot
