#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// The girl cheers a hit, then watches again.
class target_carnivalgirl_cheer_328 : public platform::MovieClip {
public:
    target_carnivalgirl_cheer_328();

    void frame71();
};

}  // namespace longshot
