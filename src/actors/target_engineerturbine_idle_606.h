#pragma once

#include <memory>

#include "actors/HitZoneUpdater.h"

namespace longshot {

// The wind-turbine engineer at work in the nacelle. His kill zone follows his
// head, except while a rotor blade passes in front of it: then the zone is
// parked far off, out of any bullet's reach.
class target_engineerturbine_idle_606 : public HitZoneUpdater {
public:
    target_engineerturbine_idle_606();

    void frame1();
    void hitboxUpdater(platform::Event& event) override;

    // The blade's cover box: the holder's turbine_holder.turbine_wing_h.
    std::weak_ptr<platform::Object> wingH;
};

}  // namespace longshot
