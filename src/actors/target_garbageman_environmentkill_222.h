#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// The garbage man pulled into his own grinder: dead by accident at once; the
// grinder runs again at 51.
class target_garbageman_environmentkill_222 : public platform::MovieClip {
public:
    target_garbageman_environmentkill_222();

    void frame1();
    void frame51();
    void frame78();
};

}  // namespace longshot
