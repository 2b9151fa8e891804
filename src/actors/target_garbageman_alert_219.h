#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// The garbage man runs off; frame 64 marks the record "T1" escaped.
class target_garbageman_alert_219 : public platform::MovieClip {
public:
    target_garbageman_alert_219();

    void frame64();
};

}  // namespace longshot
