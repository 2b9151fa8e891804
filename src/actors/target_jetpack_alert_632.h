#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// He flies off; frame 133 marks the record "T1" escaped. Both zones stay.
class target_jetpack_alert_632 : public platform::MovieClip {
public:
    target_jetpack_alert_632();

    void frame1();
    void frame133();
};

}  // namespace longshot
