#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// The cowboy rehearses, whistling (a sound on the timeline).
class target_cowboy_idle_581 : public platform::MovieClip {
public:
    target_cowboy_idle_581();

    void frame2();
    void frame208();
};

}  // namespace longshot
