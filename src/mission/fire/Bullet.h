#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// A bullet in flight, drawn from a cached bitmap.
class Bullet : public platform::MovieClip {
public:
    Bullet();

    void frame1();
};

}  // namespace longshot
