#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// A bullet-hole mark in the artwork, drawn as a cached bitmap.
class target_bullethole_306 : public platform::MovieClip {
public:
    target_bullethole_306();

    void frame1();
};

}  // namespace longshot
