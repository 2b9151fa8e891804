#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"

namespace longshot {

// The generic person's reaction holder: one frame per reaction id. The
// crouching shooters (frames 3 and 5) make the person die crouching.
class genericTarget_holder_react_501 : public platform::MovieClip {
public:
    genericTarget_holder_react_501();

    void frame2();
    void frame3();
    void frame5();

    platform::NamedChild<platform::MovieClip> s2{this, "s2"};
};

}  // namespace longshot
