#pragma once

#include "actors/HitZoneUpdater.h"

namespace longshot {

// The diver bouncing on the board: his kill zone follows his head.
class target_swimdiver_idle_308 : public HitZoneUpdater {
public:
    target_swimdiver_idle_308();

    void frame1();
};

}  // namespace longshot
