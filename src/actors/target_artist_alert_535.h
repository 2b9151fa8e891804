#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// The painter takes fright and leaves; frame 128 marks the record "T1"
// escaped, whatever his name.
class target_artist_alert_535 : public platform::MovieClip {
public:
    target_artist_alert_535();

    void frame128();
};

}  // namespace longshot
