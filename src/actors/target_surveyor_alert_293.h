#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// The surveyor runs off the site; frame 110 marks the record "T1" escaped.
class target_surveyor_alert_293 : public platform::MovieClip {
public:
    target_surveyor_alert_293();

    void frame110();
};

}  // namespace longshot
