#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// Hovering: the jet's roar lies on the timeline; every pass hands the clip
// to the streamed-sound set-up.
class target_jetpack_idle_629 : public platform::MovieClip {
public:
    target_jetpack_idle_629();

    void frame2();
};

}  // namespace longshot
