#pragma once

#include "actors/HitZoneUpdater.h"

namespace longshot {

// The shooter taking aim: his kill zone follows his head.
class target_carnivalshooter_idle_319 : public HitZoneUpdater {
public:
    target_carnivalshooter_idle_319();

    void frame1();
    void frame233();
};

}  // namespace longshot
