#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"

namespace longshot {

// The drinker's alert after a shot: 164 frames, still killable through `h`,
// then the drinker goes back to "idle".
class target_drinkingbeer_alert_590 : public platform::MovieClip {
public:
    target_drinkingbeer_alert_590();

    void frame164();

    platform::NamedChild<platform::MovieClip> h{this, "h"};
};

}  // namespace longshot
