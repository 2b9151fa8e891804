#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// The office worker looks up at the shot, then sits back: at frame 157 he is
// idle again.
class target_officeworker_alert_656 : public platform::MovieClip {
public:
    target_officeworker_alert_656();

    void frame157();
};

}  // namespace longshot
