#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"

namespace longshot {

// The generic person's idle holder: one frame per idle id, each with its
// body `s2`; some variants start their body at a random frame.
class genericTarget_holder_idle_472 : public platform::MovieClip {
public:
    genericTarget_holder_idle_472();

    void frame1();
    void frame4();
    void frame15();
    void frame18();
    void frame21();

    platform::NamedChild<platform::MovieClip> s2{this, "s2"};
};

}  // namespace longshot
