#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// The load breaks loose: the wrecking ball swings into the surveyor (its
// sound on the timeline); at 544 the record "T1" is dead by accident.
class target_surveyor_environmentkill_295 : public platform::MovieClip {
public:
    target_surveyor_environmentkill_295();

    void frame1();
    void frame2();
    void frame544();
};

}  // namespace longshot
