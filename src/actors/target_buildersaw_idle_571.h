#pragma once

#include "actors/HitZoneUpdater.h"

namespace longshot {

// The woodworker sawing: his kill zone follows his head, the saw's sound
// lies on the timeline, and his own sound starts on every pass.
class target_buildersaw_idle_571 : public HitZoneUpdater {
public:
    target_buildersaw_idle_571();

    void frame1();
    void frame2();
    void frame334();
};

}  // namespace longshot
