#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// The friend flees with the meat; frame 140 marks the record "T2" escaped.
class target_bbqfriend_alert_563 : public platform::MovieClip {
public:
    target_bbqfriend_alert_563();

    void frame140();
};

}  // namespace longshot
