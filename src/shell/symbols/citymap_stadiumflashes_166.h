#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// Camera flashes over the stadium: rests on 1, loops 2..147.
class citymap_stadiumflashes_166 : public platform::MovieClip {
public:
    citymap_stadiumflashes_166();

    void frame1();
    void frame147();
};

}  // namespace longshot
