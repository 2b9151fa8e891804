#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// The flame pillar by the guitarist: it sweeps the stage, reaching the
// drummer at frame 34 and the bass player at 49.
class target_flamepillar_explode_285 : public platform::MovieClip {
public:
    target_flamepillar_explode_285();

    void frame1();
    void frame34();
    void frame49();
    void frame93();
};

}  // namespace longshot
