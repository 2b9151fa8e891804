#pragma once

#include "actors/HitZoneUpdater.h"

namespace longshot {

// An idle clip whose kill zone follows its head from frame 1 on. `Tag` only
// makes each symbol's class its own.
template <class Tag>
class ZoneFollowingIdle : public HitZoneUpdater {
public:
    ZoneFollowingIdle() { addFrameScript(0, &ZoneFollowingIdle::frame1); }

    void frame1() { startHitZoneUpdater(); }
};

}  // namespace longshot
