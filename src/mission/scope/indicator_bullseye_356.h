#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// The spotter's bullseye: plays its animation once and holds the last frame.
class indicator_bullseye_356 : public platform::MovieClip {
public:
    indicator_bullseye_356();

    void frame34();
};

}  // namespace longshot
