#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"

namespace longshot {

// The generic person's run holder: one variant, started at a random frame.
class genericTarget_holder_run_500 : public platform::MovieClip {
public:
    genericTarget_holder_run_500();

    void frame1();

    platform::NamedChild<platform::MovieClip> s2{this, "s2"};
};

}  // namespace longshot
