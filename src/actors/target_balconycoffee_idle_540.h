#pragma once

#include "actors/HitZoneUpdater.h"

namespace longshot {

// The balcony drinker sipping: his kill zone follows his head.
class target_balconycoffee_idle_540 : public HitZoneUpdater {
public:
    target_balconycoffee_idle_540();

    void frame1();
};

}  // namespace longshot
