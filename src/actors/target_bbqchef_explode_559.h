#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// The gas bottle goes up under the chef: the grill shows its explosion.
class target_bbqchef_explode_559 : public platform::MovieClip {
public:
    target_bbqchef_explode_559();

    void frame1();
    void frame77();
};

}  // namespace longshot
