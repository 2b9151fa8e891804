#pragma once

#include "actors/HitZoneUpdater.h"

namespace longshot {

// The streamer playing: his kill zone follows his head.
class target_gamer_idle_610 : public HitZoneUpdater {
public:
    target_gamer_idle_610();

    void frame1();
};

}  // namespace longshot
