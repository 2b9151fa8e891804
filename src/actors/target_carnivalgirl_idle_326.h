#pragma once

#include "actors/HitZoneUpdater.h"

namespace longshot {

// The girl watching the shooter: her kill zone follows her head.
class target_carnivalgirl_idle_326 : public HitZoneUpdater {
public:
    target_carnivalgirl_idle_326();

    void frame1();
    void frame260();
};

}  // namespace longshot
