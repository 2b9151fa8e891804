#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// The chef runs; frame 82 marks the record "T1" escaped.
class target_bbqchef_alert_556 : public platform::MovieClip {
public:
    target_bbqchef_alert_556();

    void frame82();
};

}  // namespace longshot
