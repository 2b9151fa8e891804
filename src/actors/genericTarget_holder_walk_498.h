#pragma once

#include "platform/display/NamedChild.h"
#include "shell/symbols/StopOnFrames.h"

namespace longshot {

// The generic person's walk holder: "walkDefault" and "guardWalk".
class genericTarget_holder_walk_498 : public StopOnFrames {
public:
    genericTarget_holder_walk_498();

    platform::NamedChild<platform::MovieClip> s2{this, "s2"};
};

}  // namespace longshot
