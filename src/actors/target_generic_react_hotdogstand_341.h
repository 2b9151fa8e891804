#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// The hot-dog seller's flight: at its last frame the record "T1" escapes,
// whatever the container's name.
class target_generic_react_hotdogstand_341 : public platform::MovieClip {
public:
    target_generic_react_hotdogstand_341();

    void frame111();
};

}  // namespace longshot
