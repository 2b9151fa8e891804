#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"

namespace longshot {

// The generic person's walk holder: "walkDefault" and "guardWalk".
class genericTarget_holder_walk_498 : public platform::MovieClip {
public:
    genericTarget_holder_walk_498();

    void frame1();

    platform::NamedChild<platform::MovieClip> s2{this, "s2"};
};

}  // namespace longshot
