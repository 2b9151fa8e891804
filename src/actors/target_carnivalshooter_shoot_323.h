#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// The shooter fires at the next can, then aims again.
class target_carnivalshooter_shoot_323 : public platform::MovieClip {
public:
    target_carnivalshooter_shoot_323();

    void frame27();
};

}  // namespace longshot
