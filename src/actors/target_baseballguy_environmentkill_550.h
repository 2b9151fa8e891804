#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// The machine runs wild: seven balls strike the batter, who falls; frame 318
// marks the record "T1" dead by accident.
class target_baseballguy_environmentkill_550 : public platform::MovieClip {
public:
    target_baseballguy_environmentkill_550();

    void frame1();
    void frame2();
    void frame318();
};

}  // namespace longshot
