#pragma once

#include "actors/HitZoneUpdater.h"

namespace longshot {

// The spray-paint thug at work: his kill zone follows his head; the loop
// goes back to frame 2, so the updater starts once per visit.
class target_generic_idle_thugspraypaint_301 : public HitZoneUpdater {
public:
    target_generic_idle_thugspraypaint_301();

    void frame1();
    void frame490();
};

}  // namespace longshot
