#pragma once

#include "platform/display/MovieClip.h"

namespace longshot {

// The chef turns his sausages, sizzling on every pass.
class target_bbqchef_idle_553 : public platform::MovieClip {
public:
    target_bbqchef_idle_553();

    void frame2();
};

}  // namespace longshot
