#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// The barbecue explodes: fireball, smoke and debris; the friend beside it
// burns with it.
class target_barbecue_explosion_233 : public platform::MovieClip {
public:
    target_barbecue_explosion_233();

    void frame1();
    void frame120();

    platform::MovieClip* mc = nullptr;
};

}  // namespace longshot
