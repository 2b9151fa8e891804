#pragma once

#include "actors/HitZoneUpdater.h"

namespace longshot {

// The cafe poser's idle: her kill zone follows her head.
class target_instagram_idle_625 : public HitZoneUpdater {
public:
    target_instagram_idle_625();

    void frame1();
};

}  // namespace longshot
