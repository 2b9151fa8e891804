#pragma once

#include <memory>

#include "platform/display/MovieClip.h"

namespace longshot {

// The captor's reaction: he turns his pistol on the hostage ("T2") and
// shoots her at frame 30, unless she is already dead; then he stops.
class target_captor_execute_579 : public platform::MovieClip {
public:
    target_captor_execute_579();

    void frame2();
    void frame18();
    void frame30();
    void frame92();

    // The hostage's container, found on the holder at frame 2.
    std::weak_ptr<platform::Object> hostageMC;
};

}  // namespace longshot
