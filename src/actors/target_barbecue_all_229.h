#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// The grill with its gas bottle: frame 1 as it stands, "death" its
// explosion. No target.
class target_barbecue_all_229 : public platform::MovieClip {
public:
    target_barbecue_all_229();

    void frame1();
    void frame3();
};

}  // namespace longshot
